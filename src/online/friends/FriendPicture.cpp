/*
 * Puts a friend's picture into an image by one of three routes: by avatar name through the UI
 * manager, from the kept pictures by user id, or by download. The first two finish inside the
 * call, the download in a callback bound to the image.
 */
#include "online/friends/FriendPicture.h"

#include "economy/social/FacebookManager.h"
#include "engine/ui/Image.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

constexpr std::string_view socialPrefix = "fb_";
constexpr std::size_t mostKept = 10;

// Other players choose their avatars' names, so only a plain id goes into an address.
bool IsSocialPicture(std::string_view name)
{
    // The cast matters, as isalnum is undefined for negative values. "fb_12ab" passes, while
    // "fb_1/2" fails and is treated as an ordinary avatar name.
    return name.starts_with(socialPrefix) &&
           std::ranges::all_of(name.substr(socialPrefix.size()),
                               [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
}

} // namespace

void FriendPicture::Show(const std::string& avatarName, const std::string& idUser,
                         const engine::Ref<ui::Image>& img, Download download, std::function<void()> done)
{
    if (!IsSocialPicture(avatarName)) {
        if (const auto manager = Util::Get_UI_Manager()) manager->SetAvatarImage(avatarName, false, img);
        return done();
    }
    if (const auto kept = Globals::dictSpriteFB.find(idUser); kept != Globals::dictSpriteFB.end()) {
        img->sprite = kept->second;
        return done();
    }
    FacebookManager::FetchProfileImageForUserId(
        avatarName.substr(socialPrefix.size()), engine::Bind(img.Get(), [=](const engine::Sprite& picture) {
            img->sprite = picture ? picture : UI_Manager::LoadBaseAvatar("placeholder");
            // A placeholder is not kept, so the next Show tries the download again. After the
            // tenth picture nothing more is added, and nothing is evicted.
            if (picture && download == Download::Keep && Globals::dictSpriteFB.size() < mostKept)
                Globals::dictSpriteFB.emplace(idUser, picture);
            done();
        }));
}
