#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string_view>

namespace engine {

class Texture;

// A picture or a region of one; a cheap value that keeps its texture alive. It may be empty.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    Rect region; // in the texture's pixels, from the top left

    // All of `texture`; empty when there is none.
    static Sprite Whole(std::shared_ptr<const Texture> texture);

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

// The packaged picture at `path` (no extension). Empty, and noted as missing, when there is none.
Sprite LoadSprite(std::string_view path);

} // namespace engine
