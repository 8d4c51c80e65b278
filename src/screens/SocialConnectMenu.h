#pragma once

#include "shell/menu/Menu.h"

// Base of the two screens that connect the player's social-network account. It runs the login behind the wait
// overlay, explains a failure, and after a success refreshes the user info, whose outcome is the screen's
// own.
class SocialConnectMenu : public Menu {
public:
    void ErrorLoginFacebook(int errorCode);
    void OnSuccessAttachFB();
    void OnFailAttachFB(bool show, int reasonCode);

protected:
    void StartSocialConnect(bool fromLoginMenu);
    void StopListeningToSocialLogin();

    // The wait overlay is still open.
    virtual void CallbackOnSuccessUserInfo() = 0;
    virtual void CallbackOnFailUserInfo() = 0;

private:
    void UserInfoArrived(const std::string& param);
    void UserInfoFailed(int status, const std::string& message);
    void StopListeningToUserInfo();
};
