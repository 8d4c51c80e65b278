#pragma once

namespace ui {
class Box;
}

namespace RectTransformExtensions {

enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottonCenter,
    BottomRight,
    BottomStretch, // leaves the anchors alone
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll,
};

// Puts the box's pivot on that point or edge of its parent, moved by the offset (points, y up).
void SetAnchor(ui::Box& rect, AnchorPresets preset, float offsetX = 0, float offsetY = 0);

} // namespace RectTransformExtensions
