#pragma once

#include "engine/core/Current.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The social network. Every answer comes on a later frame.
class Social : public engine::Current<Social> {
public:
    struct AccessToken {
        std::string userId;
        std::string tokenString;         // a secret: never log or show it
        std::int64_t expirationTime = 0; // seconds since 1970
    };
    struct Result {
        std::string raw;
        std::string error; // empty when there was none
        bool cancelled = false;
    };
    using Done = std::function<void(const Result&)>;

    virtual ~Social() = default;

    virtual bool IsInitialized() const = 0;
    // `onVisibility` hears false when the network's own screens cover the game, and true when they have gone.
    virtual void Initialize(std::function<void()> onDone, std::function<void(bool)> onVisibility) = 0;
    virtual void ActivateApp() = 0;

    virtual void LogIn(const std::vector<std::string>& readPermissions, Done onDone) = 0;
    virtual void LogOut() = 0;
    // There is one exactly while a player is logged in.
    virtual std::optional<AccessToken> CurrentToken() const = 0;

    virtual void GetGraph(const std::string& query, Done onDone) = 0;
    // An empty sprite for a failure. The address carries a token: never log it.
    virtual void LoadPicture(const std::string& address, std::function<void(engine::Sprite)> onDone) = 0;
};

} // namespace platform
