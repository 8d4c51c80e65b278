/*
 * Loads a built-in avatar from the folder that the name's first letter selects, 'f' for "Female"
 * and anything else for "Male"; an empty, non-plain or unloadable name ends at the placeholder.
 */
#include "state/model/Resource.h"

#include "engine/storage/Files.h"

#include <fmt/format.h>

engine::Sprite Tessavo::Game::Utils::Resource::GetBasicAvatar(std::string_view name)
{
    if (!name.empty() && engine::IsPlainName(name)) {
        const char* folder = name.starts_with('f') ? "Female" : "Male";
        if (auto avatar = engine::LoadSprite(fmt::format("PlayersAvatars/Basic/{}/{}", folder, name)))
            return avatar;
    }
    return engine::LoadSprite("PlayersAvatars/Basic/Male/placeholder");
}
