/*
 * Runs two requests in a row, each with its own listeners: first the login that attaches the
 * account, then a refresh of the user info. Each handler first removes the listeners of its stage,
 * so one attempt is answered once. A failure in the first stage closes the wait overlay here,
 * while the second stage leaves that to the derived screen's callbacks.
 */
#include "screens/SocialConnectMenu.h"

#include "backend/BrainCloudServices.h"
#include "backend/ErrorCodes.h"
#include "backend/HandleLogin.h"
#include "backend/JsonStringServices.h"

void SocialConnectMenu::StartSocialConnect(bool fromLoginMenu)
{
    OpenWaitOverlay();
    // Clears what an unanswered attempt may have left, since a second set of listeners would
    // handle one answer twice. The new ones are added before the login starts, so that even an
    // immediate answer is heard.
    StopListeningToSocialLogin();
    HandleLogin::OnErrorLoginFacebook.Add(this, &SocialConnectMenu::ErrorLoginFacebook);
    HandleLogin::OnSuccessAttachFB.Add(this, &SocialConnectMenu::OnSuccessAttachFB);
    HandleLogin::OnFailAttachFB.Add(this, &SocialConnectMenu::OnFailAttachFB);
    HandleLogin::LoginWithFacebook(fromLoginMenu, false);
}

void SocialConnectMenu::StopListeningToSocialLogin()
{
    HandleLogin::OnErrorLoginFacebook.RemoveAll(this);
    HandleLogin::OnSuccessAttachFB.RemoveAll(this);
    HandleLogin::OnFailAttachFB.RemoveAll(this);
}

void SocialConnectMenu::ErrorLoginFacebook(int errorCode)
{
    StopListeningToSocialLogin();
    // Any other code closes the overlay without a message.
    if (errorCode == ErrorCodes::LOGIN_FB_ERROR) ShowAttention("ERROR_LOGIN_FB", "popErrorFB");
    CloseWaitOverlay();
}

void SocialConnectMenu::OnFailAttachFB(bool show, int reasonCode)
{
    StopListeningToSocialLogin();
    // `show` matters only for a duplicate identity: when it is false, that case passes without a
    // message. Every other reason is shown as a generic error.
    if (reasonCode != ErrorCodes::DUPLICATE_IDENTITY)
        ShowAttention("ERROR_CONNECT_GENERIC", "popErrorGeneric");
    else if (show)
        ShowAttention("ERROR_DUPLICATE_IDENTITY", "popErrorDuplicate");
    CloseWaitOverlay();
}

void SocialConnectMenu::OnSuccessAttachFB()
{
    StopListeningToSocialLogin();
    // The overlay stays open across this second request. The listeners go on before the request,
    // as its outcome arrives only through these events.
    BrainCloudServices::OnSuccessUserInfo.Add(this, &SocialConnectMenu::UserInfoArrived);
    BrainCloudServices::OnFailUserInfo.Add(this, &SocialConnectMenu::UserInfoFailed);
    BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO);
}

void SocialConnectMenu::UserInfoArrived(const std::string&)
{
    // The events are shared by the whole program, so a listener left here would also run the
    // callback for a refresh that another screen asked for.
    StopListeningToUserInfo();
    CallbackOnSuccessUserInfo();
}

void SocialConnectMenu::UserInfoFailed(int, const std::string&)
{
    StopListeningToUserInfo();
    CallbackOnFailUserInfo();
}

void SocialConnectMenu::StopListeningToUserInfo()
{
    BrainCloudServices::OnSuccessUserInfo.RemoveAll(this);
    BrainCloudServices::OnFailUserInfo.RemoveAll(this);
}
