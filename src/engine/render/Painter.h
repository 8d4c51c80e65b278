#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

// Turns the three kinds of things that are drawn into anti-aliased pixels. `size` is in pixels and `scale`
// is pixels a point.
namespace engine::Painter {

struct Painted {
    Bitmap bitmap;
    int margin = 0; // pixels on every side beyond the thing's own rectangle
    bool isOpaque = false;
};

Painted Paint(const Surface& surface, glm::ivec2 size, float scale);
Painted Paint(const Picture& picture, const Bitmap& source, glm::ivec2 size, float scale);
Painted Paint(const Writing& writing, glm::ivec2 size, float scale);

} // namespace engine::Painter
