#pragma once

#include "engine/core/Event.h"
#include "platform/backend/Callbacks.h"

#include <map>

namespace Velmora {
enum class TYPE_AUTH { PR, FB, PR_FB, NA };
}

// Logs the player in, as this device or as a member of the social network, and links the two.
class HandleLogin {
public:
    // What the social network has vouched for.
    struct SocialLogin {
        std::string userId;
        std::string accessToken;
        std::string firstName; // empty when the profile has not been read
    };

    // Reply, first attempt.
    static inline engine::Event<const std::string&, bool> OnSuccessAuth;
    // Status, reason, message, first attempt.
    static inline engine::Event<int, int, const std::string&, bool> OnFailAuth;
    // `ErrorCodes::LOGIN_FB_ERROR` or `CANCEL_LOGIN_FB`.
    static inline engine::Event<int> OnErrorLoginFacebook;
    static inline engine::Event<> OnSuccessAttachFB;
    // Whether to tell the player, and the reason.
    static inline engine::Event<bool, int> OnFailAttachFB;

    static inline bool firstAttemptAuth = true;
    static inline bool SHOW_FB = false;

    // One attempt, by the road that the player last chose.
    static void Initialize();
    // The player has pressed the social network's button.
    static void LoginWithFacebook(bool fromLoginMenu, bool autologin);
    static void InitialStateLoginFB();
    static void DeviceAuthentication(bool firstLogin);

    // An automatic login authenticates with the identity; one from the button attaches it to this profile.
    static void FB_BrainCloudAuthentication(const SocialLogin& login, bool autoLogin);

    // The outcomes of the social network's own login.
    static void CallbackSuccessAuthFacebookLogin(const SocialLogin& login);
    static void CallbackFailAuthFacebookLogin(bool autologin);
    static void CallbackCanceledAuthfacebookLogin(bool autologin);

    // Switches to the profile that owns the player's social identity.
    static void ForceReLoginWithFacebook();

    static bool IsBanned(const std::string& response);

private:
    static void OnSuccess_AuthenticatePR(const std::string& responseData);
    static void OnSuccess_AuthenticateFB(const std::string& responseData);
    static void OnSuccess_AttachFB(const std::string& responseData);
    static void OnError_Authenticate(const platform::CallError& error);
    static void OnError_Attach(const platform::CallError& error);
    static void AcceptLogin(const std::string& responseData, bool social);
    static void ReportSocialFailure(bool autologin, int errorCode);
};
