#pragma once

#include "engine/render/Sprite.h"

namespace Tessavo::Game::Utils::Resource {

// The built-in avatar of that name, or the placeholder.
engine::Sprite GetBasicAvatar(std::string_view name);

} // namespace Tessavo::Game::Utils::Resource
