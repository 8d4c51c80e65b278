/*
 * Turns an avatar's name into a picture and saves the player's choice of a new one. SetAvatarImage
 * classifies the name and then takes a sprite from the resources, reads a stored file or asks
 * Facebook, whose answer arrives later in OnLoadedImageFacebook. The player's own picture is kept
 * in User::AVATAR, while another player's goes to the image passed in. SaveChangeAvatar sets the
 * new name and sprite aside, and they reach User only once the backend confirms.
 */
#include "backend/BCConfig.h"
#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "economy/social/FacebookManager.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"
#include "screens/home/HomeMenu.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "shell/util/MyEngineExtensions.h"
#include "state/User.h"
#include "state/UserLocalData.h"

#include <algorithm>

using engine::Contains;
using engine::Sprite;
using Velmora::AVATAR_TYPE;

namespace {

constexpr int offlineAvatarSide = 256;
constexpr float savedEventDelay = 0.2f;
constexpr const char* socialChoice = "AvatarFB";

void ShowSaveError(UI_Manager& manager)
{
    manager.ShowAttention("ERROR_SAVE_PROFILE_CHANGE", "PopUpErrorConnectionSaveProfile");
}

// Other players choose their avatars' names, so only such a name goes into a path or an address.
bool IsWord(std::string_view name)
{
    // Taking unsigned char keeps std::isalnum within its defined range, and the 0x80 bound rejects
    // non-ASCII bytes whatever the locale. So "f_01" passes and "a/b" fails; an empty name passes
    // too.
    return std::ranges::all_of(name,
                               [](unsigned char c) { return c == '_' || (c < 0x80 && std::isalnum(c)); });
}

} // namespace

AVATAR_TYPE UI_Manager::GetTypeAvatar(std::string_view avatarName)
{
    if (avatarName.empty() || avatarName == "placeholder") return AVATAR_TYPE::UNDIFINIED;
    // The first match wins, so the order counts: "off_12" is OFFLINE, but "premium_off" is PREMIUM
    // because that test comes earlier. A name that matches nothing, such as "f_01", is BASE.
    if (Contains(avatarName, "fb_") || Contains(avatarName, "FB_")) return AVATAR_TYPE::FACEBOOK;
    if (Contains(avatarName, "premium")) return AVATAR_TYPE::PREMIUM;
    if (Contains(avatarName, "off")) return AVATAR_TYPE::OFFLINE;
    return AVATAR_TYPE::BASE;
}

Sprite UI_Manager::LoadBaseAvatar(std::string_view avatarName)
{
    // "f_01" becomes "PlayersAvatars/Basic/Female/f_01"; a name without "f_" is looked up under
    // Male. A rejected name and a failed lookup both leave the sprite empty and end in the
    // placeholder.
    const char* folder =
        Contains(avatarName, "f_") ? "PlayersAvatars/Basic/Female/" : "PlayersAvatars/Basic/Male/";
    const Sprite sprite =
        IsWord(avatarName) ? engine::Resources::FindSprite(folder + std::string(avatarName)) : Sprite();
    return sprite ? sprite : engine::LoadSprite(AVATAR_PLACEHOLDER);
}

void UI_Manager::SetAvatarImage(const std::string& avatarName, bool isUser, const Ref<ui::Image>& img)
{
    AVATAR_TYPE type = GetTypeAvatar(avatarName);
    // An offline name refers to a file on this device, so it means nothing for another player and
    // falls back to the placeholder. This is also why LoadOfflineAvatar can write to User::AVATAR
    // without asking whose picture it is.
    if (!isUser && (type == AVATAR_TYPE::OFFLINE || !IsWord(avatarName))) type = AVATAR_TYPE::UNDIFINIED;

    switch (type) {
    case AVATAR_TYPE::PREMIUM: return;
    case AVATAR_TYPE::FACEBOOK:
        if (!facebookManager) return;
        // Several pictures may be on their way, so the one subscription stays.
        FacebookManager::OnLoadPictureCallback.RemoveAll(this);
        FacebookManager::OnLoadPictureCallback.Add(this, &UI_Manager::OnLoadedImageFacebook);
        // std::size counts the terminating zero, so the prefix is 4 - 1 = 3 characters long and
        // "fb_123" is requested as "123".
        return facebookManager->LoadImageFacebook(isUser,
                                                  isUser ? "" : avatarName.substr(std::size("fb_") - 1), img);
    case AVATAR_TYPE::OFFLINE: LoadOfflineAvatar(avatarName); break;
    case AVATAR_TYPE::BASE:
    case AVATAR_TYPE::UNDIFINIED:
        const Sprite sprite =
            type == AVATAR_TYPE::BASE ? LoadBaseAvatar(avatarName) : spriteAvatarPlaceHolder;
        if (isUser) {
            User::AVATAR = sprite;
            UpdateMenuImages();
        } else if (img) {
            img->sprite = sprite;
        }
    }
    // The Facebook case has returned by now: its event is raised by OnLoadedImageFacebook when the
    // picture arrives.
    OnLoadAvatar.Raise();
}

void UI_Manager::OnLoadedImageFacebook(const Sprite& spr, bool isUser)
{
    if (isUser) {
        User::AVATAR = spr ? spr : spriteAvatarPlaceHolder;
        // Filled once from the first picture that loads; an empty result leaves it open for a
        // later try.
        if (!User::IMAGE_FB) User::IMAGE_FB = spr;
        UpdateMenuImages();
    }
    OnLoadAvatar.Raise();
}

void UI_Manager::LoadOfflineAvatar(const std::string& fileName)
{
    // Set first, so that a missing file or unreadable bytes leave the placeholder and not the
    // previous picture.
    User::AVATAR = spriteAvatarPlaceHolder;
    const std::optional<std::string> bytes = Util::LoadImageFromFile(fileName);
    const auto texture = bytes ? engine::Texture::FromBytes(*bytes) : nullptr;
    if (!texture) return;
    // The stored picture was saved at this size already, so it needs no second resampling.
    const bool sized = texture->Width() == offlineAvatarSide && texture->Height() == offlineAvatarSide;
    User::AVATAR = MyEngineExtensions::ToSprite(
        sized ? texture : Util::ScaleTexture(*texture, offlineAvatarSide, offlineAvatarSide));
    UpdateMenuImages();
}

void UI_Manager::UpdateMenuImages()
{
    if (homeMenu) homeMenu->userImage->sprite = User::AVATAR;
    UserLocalData::SaveAvatarImage(User::PROFILE_ID);
}

void UI_Manager::SaveChangeAvatar(const std::string& newSelectedAvatar, Sprite picture)
{
    if (newSelectedAvatar == User::AVATAR_NAME) return;
    if (!BCConfig::Available()) return ShowSaveError(*this);

    // The social choice is stored as a name GetTypeAvatar can recognise: with the id "123" it
    // becomes "fb_123", which reads as FACEBOOK.
    avatarNameBeingSaved = newSelectedAvatar == socialChoice ? "fb_" + User::USER_ID_FB : newSelectedAvatar;
    avatarBeingSaved = std::move(picture);
    OpenWaitOverlay();
    // Both listeners are in place before the request goes out, so that its answer cannot be
    // missed.
    BrainCloudServices::OnSuccessUpdateUserInfo.Add(this, &UI_Manager::OnSuccessSaveAvatar);
    BrainCloudServices::OnFailUpdateUserInfo.Add(this, &UI_Manager::OnFailSaveAvatar);
    BrainCloudServices::instance->UpdateUserInfoEvent(
        JsonStringServices::FormatJsonUpdateAvatar(avatarNameBeingSaved), {.changeAvatar = true});
}

void UI_Manager::OnSuccessSaveAvatar(DataMapChangeUserParam)
{
    EndSaveAvatar();
    User::AVATAR_NAME = avatarNameBeingSaved;
    User::AVATAR = avatarBeingSaved;
    UserLocalData::SaveAvatarImage(User::PROFILE_ID);
    After(savedEventDelay, [] { OnChangeAvatarSave.Raise(); });
}

void UI_Manager::OnFailSaveAvatar(int, const std::string&)
{
    EndSaveAvatar();
    ShowSaveError(*this);
}

void UI_Manager::EndSaveAvatar()
{
    ClosePopUpLoading();
    // The events report any update of the user's data, so a listener left here would take a later,
    // unrelated answer for an avatar change.
    BrainCloudServices::OnSuccessUpdateUserInfo.Remove(this, &UI_Manager::OnSuccessSaveAvatar);
    BrainCloudServices::OnFailUpdateUserInfo.Remove(this, &UI_Manager::OnFailSaveAvatar);
}
