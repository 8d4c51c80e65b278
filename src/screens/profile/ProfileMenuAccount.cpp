/*
 * Saves a new username, handles the Facebook button and refreshes the profile once user info has
 * arrived. A save goes from PressBtSave to the backend and comes back through one of two events,
 * to which the menu subscribes just for that request. Both answers pass through EndUpdateName,
 * which unsubscribes and closes the wait overlay before the outcome is shown.
 */
#include "backend/BCConfig.h"
#include "backend/BrainCloudServices.h"
#include "backend/ErrorCodes.h"
#include "backend/JsonStringServices.h"
#include "economy/analytics/HandleAnalytics.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Kit.h"
#include "screens/home/HomeMenu.h"
#include "screens/profile/ProfileMenu.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "state/Globals.h"
#include "state/User.h"

namespace {

constexpr std::size_t shortestName = 3;
constexpr float toastTime = 1;
constexpr float socialPictureWait = 2;
constexpr const char* idSaveError = "PopUpErrorConnectionSaveProfile";

// A timeout is ruled out first, so a message that happens to hold the phrase cannot make a lost
// connection look like a refused name.
bool IsNameRefusal(int status, const std::string& message)
{
    if (status == ErrorCodes::TIMEOUT_STATUS || status == ErrorCodes::TIMEOUT) return false;
    return status == ErrorCodes::DUPLICATE || engine::Contains(message, "appropriate string");
}

} // namespace

void ProfileMenu::OnValueChanged()
{
    GO_BtSave->SetActive(!ifUsername->Text().empty());
}

void ProfileMenu::PressBtSave()
{
    const std::string name = ifUsername->Text();
    // Submitting the text field leads here too, even while the save button is hidden.
    if (name.empty()) return;
    // With the limit of 3, a length of 2 is turned away and 3 goes through; the input field caps
    // the other end at 20.
    if (engine::Utf8::Length(name) < shortestName)
        return ShowAttention("NICKNAME_SHORT", "PopUpErrorLenghtName");
    if (!BCConfig::Available()) return ShowAttention("ERROR_SAVE_PROFILE_CHANGE", idSaveError);

    OpenWaitOverlay();
    // The handlers must be in place before the request goes out, or an early answer would find no
    // listener.
    BrainCloudServices::OnSuccessUpdateUserInfo.Add(this, &ProfileMenu::SuccessUpdateName);
    BrainCloudServices::OnFailUpdateUserInfo.Add(this, &ProfileMenu::FailUpdateName);
    BrainCloudServices::instance->UpdateUserInfoEvent(JsonStringServices::FormatJsonUpdateUserName(name),
                                                      {.changeName = true});
}

void ProfileMenu::SuccessUpdateName(DataMapChangeUserParam)
{
    EndUpdateName();
    GO_BtSave->SetActive(false);
    uiManager->CreateToastNotify(RectTransformExtensions::AnchorPresets::MiddleCenter, 0, toastTime,
                                 Tr("MESSAGE_SUCCESS_CHANGE_USERNAME"));
    // Asks for the user info again, since nothing here writes the new name into the local state.
    BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO);
}

void ProfileMenu::FailUpdateName(int status, const std::string& message)
{
    EndUpdateName();
    ShowAttention(IsNameRefusal(status, message) ? "NICKNAME_TAKEN" : "ERROR_SAVE_PROFILE_CHANGE",
                  idSaveError);
}

void ProfileMenu::EndUpdateName()
{
    CloseWaitOverlay();
    BrainCloudServices::OnSuccessUpdateUserInfo.RemoveAll(this);
    BrainCloudServices::OnFailUpdateUserInfo.RemoveAll(this);
}

void ProfileMenu::PressBtFacebook()
{
    if (Globals::LOGGEDFB) return;
    HandleAnalytics::PressBtFacebook("profileMenu");
    StartSocialConnect(false);
}

void ProfileMenu::CallbackOnSuccessUserInfo()
{
    uiManager->SetAvatarImage(User::AVATAR_NAME, true, imgAvatar);
    // The deferred half closes the wait overlay, so it is not lifted before this wait is over.
    Invoke(&ProfileMenu::DeferredCallbackOnSuccessUserInfo, socialPictureWait);
}

void ProfileMenu::DeferredCallbackOnSuccessUserInfo()
{
    if (uiManager->homeMenu) uiManager->homeMenu->UpdateUserData(); // the story map has no home screen
    GO_BtFacebook->SetActive(false);
    GO_AvatarFB->SetActive(true);
    // The picture may still be missing after the wait; the thumbnail then keeps the sprite it has.
    if (User::IMAGE_FB) imagAvatarFB->sprite = User::IMAGE_FB;
    CloseWaitOverlay();
}

void ProfileMenu::CallbackOnFailUserInfo()
{
    ShowAttention("ERROR_CONNECT_GENERIC", "popErrorGeneric");
    CloseWaitOverlay();
}
