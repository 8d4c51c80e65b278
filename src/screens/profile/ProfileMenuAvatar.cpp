/*
 * Runs the avatar chooser: it opens and closes it in timed steps, fills the list for one gender at
 * a time and tracks the picked avatar. Opening starts Populate, which waits before it builds
 * thumbnails. A press on a thumbnail ends in PressBtAvatar_No_Premium, which records the choice in
 * newSelectedAvatar and previews it in the header. The social picture is a permanent entry of the
 * list, while the others are removed and rebuilt. Delayed steps can overlap with further presses,
 * so the methods check or cancel what is still pending.
 */
#include "economy/social/FacebookManager.h"
#include "engine/scene/Animator.h"
#include "engine/ui/Kit.h"
#include "platform/social/Social.h"
#include "screens/profile/ProfileMenu.h"
#include "screens/profile/ThumbAvatar.h"
#include "state/Globals.h"
#include "state/User.h"

#include <fmt/format.h>

namespace {

constexpr int avatarsPerGender = 18;
constexpr int socialPictureSide = 256;
constexpr float populateDelay = 0.1f; // the thumbnails of the other gender have gone by then
constexpr float hideNameDelay = 0.1f;
constexpr float showNameDelay = 0.2f;
constexpr float hideChooserDelay = 0.5f;

} // namespace

void ProfileMenu::ResetAvatarChoice()
{
    // A hide left pending could still remove the name field after it has been shown below.
    CancelInvoke(&ProfileMenu::HideFieldUsername);
    CancelInvoke(&ProfileMenu::HideAvatarChoice);
    newSelectedAvatar = User::AVATAR_NAME;
    DeselectAvatar();
    ShowFieldUsername();
    GO_BtSave->SetActive(false);
    HideAvatarChoice();
}

void ProfileMenu::OpenAvatarChoice()
{
    // The avatar button works both ways. During the closing animation the container is still
    // active, so a press then goes to CloseAvatarChoice, which ignores it.
    if (containerChoiceAvatar->IsActiveSelf()) return CloseAvatarChoice();

    maleToggle->SetOn(true);
    StartRoutine(Populate(true));
    ifUsername->SetText({});
    containerChoiceAvatar->SetActive(true);
    Invoke(&ProfileMenu::HideFieldUsername, hideNameDelay);
    animatorChoiceAvatar->Play("OpenAvatarChoice");
    animatorProfile->Play("profileShiftTop");

    if (!Globals::LOGGEDFB) return;
    if (User::IMAGE_FB)
        imagAvatarFB->sprite = User::IMAGE_FB;
    else if (!User::USER_ID_FB.empty())
        FetchProfileImageForUserId(User::USER_ID_FB);
}

void ProfileMenu::CloseAvatarChoice()
{
    if (!containerChoiceAvatar->IsActiveSelf() || IsInvoking(&ProfileMenu::HideAvatarChoice)) return;
    animatorChoiceAvatar->Play("CloseAvatarChoice");
    animatorProfile->Play("profileShiftBottom");
    // The name comes back even if closing follows opening at once: the hide falls due after 0.1,
    // before this at 0.2.
    Invoke(&ProfileMenu::ShowFieldUsername, showNameDelay);
    // The delay of 0.5 outlasts the animation of 0.3, so the chooser is not cut off while it
    // fades.
    Invoke(&ProfileMenu::HideAvatarChoice, hideChooserDelay);
}

void ProfileMenu::HideAvatarChoice()
{
    // Hiding the container also disposes of the thumbnails that have destroy set, through
    // ThumbAvatar::OnDisable, so the next opening fills the list afresh.
    containerChoiceAvatar->SetActive(false);
    // This is the box of the records, which profileShiftTop fades to 0. A reset does not play
    // profileShiftBottom, so the alpha has to be restored here.
    animatorProfile->GetNode().Get<ui::Box>()->alpha = 1;
}

void ProfileMenu::ShowFieldUsername()
{
    GO_IfUsername->SetActive(true);
}

void ProfileMenu::HideFieldUsername()
{
    GO_IfUsername->SetActive(false);
}

void ProfileMenu::OnChangedMale(bool isOn)
{
    if (!isOn) return RemoveAllFromList();
    StartRoutine(Populate(true));
}

void ProfileMenu::OnChangedFemale(bool isOn)
{
    if (!isOn) return RemoveAllFromList();
    StartRoutine(Populate(false));
}

engine::Routine ProfileMenu::Populate(bool male)
{
    co_await engine::Wait(populateDelay);
    // Quick toggling leaves several routines waiting. One for a gender that is no longer chosen
    // does nothing, and once the list has been filled the count is above 1 and stops the rest.
    const bool holdsOnlySocialPicture = contentListAvatar->GetNode().ChildCount() <= 1;
    if (holdsOnlySocialPicture && male == maleToggle->IsOn()) CreateAvatarThumbNormal(male);
}

void ProfileMenu::CreateAvatarThumbNormal(bool male)
{
    // Number 1 gives m_01 and number 18 gives m_18; the padded name is both the end of the
    // sprite's path and the avatar's short code.
    for (int number = 1; number <= avatarsPerGender; ++number)
        InstantiateThumbAvatarNormal(fmt::format("{}_{:02}", male ? 'm' : 'f', number),
                                     male ? "PlayersAvatars/Basic/Male/" : "PlayersAvatars/Basic/Female/");
}

void ProfileMenu::InstantiateThumbAvatarNormal(const std::string& shortCode, const std::string& path)
{
    ThumbAvatar& thumb = ThumbAvatar::Build(contentListAvatar);
    thumb.Initialize({engine::LoadSprite(path + shortCode), shortCode,
                      engine::Bind(this, &ProfileMenu::PressBtAvatar_No_Premium)});
    // A rebuilt list has lost its mark, so it is set again from the current choice.
    thumb.GO_Selected->SetActive(shortCode == newSelectedAvatar);
}

void ProfileMenu::RemoveAllFromList()
{
    for (const Ref<ThumbAvatar>& thumb : contentListAvatar->GetNode().GetAllInChildren<ThumbAvatar>(true))
        if (thumb->destroy) thumb->GetNode().Destroy();
}

void ProfileMenu::DeselectAvatar()
{
    for (const Ref<ThumbAvatar>& thumb : contentListAvatar->GetNode().GetAllInChildren<ThumbAvatar>(true))
        thumb->GO_Selected->SetActive(false);
}

void ProfileMenu::PressBtAvatar_No_Premium(const std::string& nameSelected)
{
    if (nameSelected == SOCIAL_AVATAR && !User::IMAGE_FB) return;
    // Finds the thumbnail by node name, which ThumbAvatar::Initialize sets to the short code. The
    // name must belong to a child of the list.
    const ThumbAvatar& thumb = *contentListAvatar->GetNode().Find(nameSelected)->Get<ThumbAvatar>();
    DeselectAvatar();
    thumb.GO_Selected->SetActive(true);
    newSelectedAvatar = nameSelected;
    imgAvatar->sprite = thumb.imageAvatar->sprite;
}

void ProfileMenu::FetchProfileImageForUserId(const std::string& userId)
{
    const auto show = [this](const engine::Sprite& picture) {
        // Keeping the picture in User::IMAGE_FB spares the next opening a download and makes the
        // social thumbnail selectable. An empty picture changes nothing.
        if (picture) imagAvatarFB->sprite = User::IMAGE_FB = picture;
    };
    platform::Social::Get().LoadPicture(FacebookManager::PictureAddress(userId, socialPictureSide),
                                        engine::Bind(this, show));
}
