#pragma once

#include "server/core/Channels.h"
#include "server/core/Content.h"
#include "server/core/Database.h"
#include "server/core/Profile.h"

#include <random>

namespace server {

constexpr std::int64_t day = std::int64_t{24} * 60 * 60 * 1000; // milliseconds

// What lasts as long as the backend.
struct World {
    const Content content;
    Database db;
    Channels channels;
    std::mt19937_64 random;
    std::string fileUrlPrefix;
    std::string salt;
};

// One call while it is handled, inside its transaction. Profiles are changed in place and stored when the
// handler has returned; events leave after the commit.
class Call {
public:
    Call(World& world, std::int64_t now, std::string_view token);

    World& world;
    const Content& content;
    Database& db;
    const std::int64_t now;
    const std::string tokenHash;

    std::string requestText;          // of a script run, byte for byte
    Json extraReply = Json::object(); // members beside "status" and "data"

    // The logged-in player; refuses an unknown login and a banned profile.
    Profile& Caller();
    const std::string& SessionId();

    // Refuses an unknown id.
    Profile& Load(const std::string& profileId);
    Profile& Create(Profile profile);
    bool IsBanned(const std::string& profileId);
    bool IsNameTaken(const std::string& name, const std::string& exceptProfileId);
    // `wanted`, with digits after it for as long as somebody else has it.
    std::string FreeName(std::string wanted, const std::string& profileId);

    int RandomBelow(std::size_t count);

    void Send(std::vector<std::string> profileIds, const std::string& service, const std::string& operation,
              Json data);
    void AfterCommit(std::function<void()> effect) { effects.push_back(std::move(effect)); }

    void StoreProfiles();
    void RunEffects();

private:
    struct Loaded {
        Profile profile;
        std::string storedText;
    };

    std::map<std::string, Loaded> profiles;
    std::string callerId, sessionId;
    std::vector<std::function<void()>> effects;
};

// Takes the call's data, or a script request's arguments, and returns the reply's data. A script handler
// returns its whole response but for "status" and "success"; most say `Result(data)`.
using Handler = Json (*)(Call& call, const Json& arguments);

inline Json Result(Json data = Json::object())
{
    return {{"data", std::move(data)}};
}

} // namespace server
