#include "engine/resources/Resources.h"
#include "engine/text/Strings.h"
#include "shell/UI_Manager.h"

#include <algorithm>

using engine::Contains;
using engine::Sprite;
using Velmora::AVATAR_TYPE;

namespace {

// Other players choose their avatars' names, so only such a name goes into a path or an address.
bool IsWord(std::string_view name)
{
    return std::ranges::all_of(name,
                               [](unsigned char c) { return c == '_' || (c < 0x80 && std::isalnum(c)); });
}

} // namespace

AVATAR_TYPE UI_Manager::GetTypeAvatar(std::string_view avatarName)
{
    if (avatarName.empty() || avatarName == "placeholder") return AVATAR_TYPE::UNDIFINIED;
    if (Contains(avatarName, "fb_") || Contains(avatarName, "FB_")) return AVATAR_TYPE::FACEBOOK;
    if (Contains(avatarName, "premium")) return AVATAR_TYPE::PREMIUM;
    if (Contains(avatarName, "off")) return AVATAR_TYPE::OFFLINE;
    return AVATAR_TYPE::BASE;
}

Sprite UI_Manager::LoadBaseAvatar(std::string_view avatarName)
{
    const char* folder =
        Contains(avatarName, "f_") ? "PlayersAvatars/Basic/Female/" : "PlayersAvatars/Basic/Male/";
    const Sprite sprite =
        IsWord(avatarName) ? engine::Resources::FindSprite(folder + std::string(avatarName)) : Sprite();
    return sprite ? sprite : engine::LoadSprite(AVATAR_PLACEHOLDER);
}
