#pragma once

#include "engine/core/Geometry.h"

#include <limits>
#include <optional>

namespace ui {

using engine::Vec2;

constexpr float Unbounded = std::numeric_limits<float>::infinity();

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
};

// How a box places its children. A stack lays each over the whole box.
enum class Flow { Stack, Row, Column, Grid };

// `Start` is the left or the top. A child of a fixed size is centred where it cannot stretch.
enum class Align { Stretch, Start, Center, End };
enum class Justify { Start, Center, End, Spread };

// Points of a box, as fractions of its size from the bottom left.
namespace anchor {
constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace anchor

// What a box asks of its parent and gives its children, in points.
struct Layout {
    std::optional<float> width,
        height; // otherwise what the content needs, or what the parent stretches it to
    float minWidth = 0, minHeight = 0;
    float maxWidth = Unbounded, maxHeight = Unbounded;
    float aspect = 0;     // width over height; gives the height when none is set
    float grow = 0;       // its share of the room that is left in a row or a column
    bool shrinks = false; // gives up height, down to `minHeight`, when its column is short of room
    std::optional<Align> alignSelf;
    Insets margin;

    // An anchored box is outside the flow: its pivot lies on that point of the parent's padded area.
    std::optional<Vec2> anchor;
    bool spansWidth = false;
    bool fillsParent = false;    // outside the flow, over the whole parent, padding included
    Vec2 pivot = anchor::Center; // where its node is; it turns and scales about this point

    Flow flow = Flow::Stack;
    Insets padding;
    bool avoidsNotch = false; // adds the screen's unsafe strips to the padding
    float gap = 0;
    int columns = 1;
    Align align = Align::Stretch; // across a row or a column
    Justify justify = Justify::Start;
};

} // namespace ui
