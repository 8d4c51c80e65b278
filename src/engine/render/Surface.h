#pragma once

#include "engine/render/Color.h"

namespace engine {

// How a rounded rectangle is painted: every panel, button and bar is one. Lengths are in points.
struct Surface {
    Color top; // the fill is a vertical gradient
    Color bottom = top;
    float radius = 0; // at most half the shorter side, so a large one makes a pill or a disc
    Color border;     // drawn inside the rectangle
    float borderWidth = 0;
    Color shadow; // drawn outside the rectangle
    float shadowBlur = 0;
    float shadowDrop = 0; // how far below the rectangle its shadow lies
    Color sheen;          // a thin line of light just inside the upper edge

    bool operator==(const Surface&) const = default;
};

} // namespace engine
