/*
 * Wraps a whole texture as a sprite, passing on the caller's shared pointer.
 */
#pragma once

#include "engine/render/Sprite.h"

namespace MyEngineExtensions {

inline engine::Sprite ToSprite(std::shared_ptr<const engine::Texture> texture)
{
    return engine::Sprite::Whole(std::move(texture));
}

} // namespace MyEngineExtensions
