#pragma once

#include "platform/social/Social.h"

namespace platform {

// The desktop's social network: the first sign-in makes an identity, which is kept in the data folder for its
// owner's eyes only. An id begins with the number of its picture, so every device can show it.
class LocalSocial : public Social {
public:
    static constexpr const char* FileName = "social.json";

    LocalSocial();

    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> onDone, std::function<void(bool)> onVisibility) override;
    void ActivateApp() override;
    void LogIn(const std::vector<std::string>& readPermissions, Done onDone) override;
    void LogOut() override;
    std::optional<AccessToken> CurrentToken() const override;
    void GetGraph(const std::string& query, Done onDone) override;
    void LoadPicture(const std::string& address, std::function<void(engine::Sprite)> onDone) override;

private:
    void AskForIdentity();
    void ConfirmIdentity();
    void Finish(bool signedIn);
    void Save() const;

    AccessToken token; // without an id before the first sign-in
    std::string name;
    bool loggedIn = false;
    bool initialized = false;
    std::function<void(bool)> onVisibility;
    Done onLoginDone; // set while the dialog is up
};

} // namespace platform
