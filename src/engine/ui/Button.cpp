#include "engine/ui/Button.h"

namespace ui {

void Button::SetStyle(const ButtonStyle& style)
{
    surface = style.surface;
    if (label) label->SetStyle(style.text);
}

void Button::OnRelease(Vec2, bool tapped)
{
    held = false;
    if (tapped) Tapped();
}

// A wide row dips by as many points as an ordinary button, not by the same fraction.
float Button::DrawnScale() const
{
    constexpr float ordinaryWidth = 160;
    if (!held) return 1;
    return 1 - (1 - theme::pressedScale) * ordinaryWidth / std::max(ordinaryWidth, Size().x);
}

float Button::DrawnAlpha() const
{
    constexpr float heldAlpha = 0.85f;
    if (!interactable && fadesWhenDisabled) return alpha * theme::disabledAlpha;
    return held ? alpha * heldAlpha : alpha;
}

} // namespace ui
