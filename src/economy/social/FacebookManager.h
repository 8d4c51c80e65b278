#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/social/Social.h"

#include <map>

namespace ui {
class Image;
}

// The game's side of the social network: its login with the profile request, and players' pictures. A login
// ends in exactly one of three events, and one that fails or is cancelled ends logged out.
class FacebookManager : public engine::Component {
public:
    using Profile = std::map<std::string, std::string>;
    using AccessToken = platform::Social::AccessToken;

    static inline engine::Ref<FacebookManager> instance;
    static inline Profile profile; // "id", "name", "first_name", "last_name"; empty before a login
    static inline const std::vector<std::string> perms{"public_profile,gaming_user_picture"};
    static inline bool dataProfileTaken = false;

    // Profile, token, `fromLoginMenu`, `autologin`.
    static inline engine::Event<const Profile&, const AccessToken&, bool, bool> OnSuccessAuthFacebookLogin;
    // These carry `autologin`.
    static inline engine::Event<bool> OnFailAuthFacebookLogin, OnCanceledAuthFacebookLogin;
    // The picture, empty after a failure, and `isUser`.
    static inline engine::Event<const engine::Sprite&, bool> OnLoadPictureCallback;

    // Does nothing before the service is initialised.
    void DoLoginFB(bool fromLoginMenu, bool autologin);
    // Does nothing for the player's own picture while the player has no social id. `img` may be absent.
    void LoadImageFacebook(bool isUser, const std::string& idFbFoe, engine::Ref<ui::Image> img);

    // Of a square picture, `side` pixels wide.
    static std::string PictureAddress(const std::string& id, int side);
    // Another player's picture, for whoever keeps it; empty after a failure.
    static void FetchProfileImageForUserId(const std::string& userId,
                                           std::function<void(engine::Sprite)> onDone);

    static void LogOutFB();
    static bool isFBLoggedIn() { return GetCurrentAccessToken().has_value(); }
    static std::optional<AccessToken> GetCurrentAccessToken();
    // Also true when there is no token.
    static bool IsExpireAccessToken();
    static Profile DeserializeJSONProfile(std::string_view json);

private:
    void OnCreate() override;
    void OnApplicationFocus(bool focus) override;
    void Activate();
    void OnLoginResult(const platform::Social::Result& result, bool fromLoginMenu, bool autologin);
    static void OnProfileResult(const platform::Social::Result& result, bool fromLoginMenu, bool autologin);
    static void Abandon(const std::string& reason, const engine::Event<bool>& outcome, bool autologin);
};
