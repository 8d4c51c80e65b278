/*
 * Draws a two-state switch and flips it on press, then blocks dragging for 0.3 seconds until the
 * delayed Enable call.
 */
#include "screens/options/OnPressSlider.h"

namespace {

constexpr float lockTime = 0.3f;
constexpr float trackHeight = 32;
constexpr float knobInset = 3;

} // namespace

void OnPressSlider::OnAttach()
{
    hasKnob = wholeNumbers = blocksTouches = true;
}

void OnPressSlider::Draw(const ui::Appearance& appearance, engine::DrawList& list)
{
    const engine::Rect bar{0, (Size().y - trackHeight) / 2, Size().x, trackHeight};
    const float side = trackHeight - 2 * knobInset;
    // The knob rests 3 units from either end. On a switch 60 wide its side is 32 - 6 = 26, so x is
    // 3 when off and 60 - 3 - 26 = 31 when on.
    const engine::Rect knob{IsOn() ? bar.w - knobInset - side : knobInset, bar.y + knobInset, side, side};
    list.push_back(appearance.Part(bar).Command(IsOn() ? filling : track));
    list.push_back(appearance.Part(knob).Command(theme::knob));
}

void OnPressSlider::OnPointerDown()
{
    SetValue(IsOn() ? 0 : 1);
    draggable = false;
    Invoke(&OnPressSlider::Enable, lockTime);
}

void OnPressSlider::OnDrag(ui::Vec2 point, ui::Vec2)
{
    if (draggable) SetValue(point.x > 0 ? 1 : 0);
}
