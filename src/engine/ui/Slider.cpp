/*
 * Keeps a value within its limits and draws it as a filled bar, with or without a knob. Taps and
 * drags both go through MoveTo, which turns a point into a value for SetValue, and the next Draw
 * places the filling and knob from that value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace ui {

using namespace engine;

namespace {

constexpr float knobSize = 28;
constexpr float trackHeight = 10; // under a knob; a plain bar is as high as its box
constexpr float fillingInset = 2;

} // namespace

void Slider::SetValueSilently(float newValue)
{
    if (wholeNumbers) newValue = std::round(newValue);
    // The comparison is false for NaN, which therefore becomes minValue. Rounding comes before the
    // limits, so a fractional maxValue can still be the result.
    value = newValue > minValue ? std::min(newValue, maxValue) : minValue;
}

void Slider::SetValue(float newValue)
{
    const float before = value;
    SetValueSilently(newValue);
    // Comparing the stored values keeps a drag beyond either end from raising the event again.
    if (value != before) OnValueChanged.Raise(value);
}

void Slider::OnRelease(Vec2 point, bool tapped)
{
    if (tapped) MoveTo(point);
}

bool Slider::WantsDrag(Vec2 direction) const
{
    return hasKnob && std::abs(direction.x) >= std::abs(direction.y);
}

void Slider::MoveTo(Vec2 point)
{
    const float fromLeft = point.x + GetLayout().pivot.x * Size().x;
    // The knob's centre travels the width less one knob. At a width of 228, a point 114 from the
    // left gives (114 - 14) / 200 = 0.5; points beyond the travel are clamped in SetValue.
    SetValue(std::lerp(minValue, maxValue, (fromLeft - knobSize / 2) / (Size().x - knobSize)));
}

void Slider::Draw(const Appearance& appearance, DrawList& list)
{
    const float fraction = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    const float height = hasKnob ? trackHeight : Size().y;
    const Rect bar{0, (Size().y - height) / 2, Size().x, height};
    list.push_back(appearance.Part(bar).Command(track));

    const Rect knob{fraction * (bar.w - knobSize), (Size().y - knobSize) / 2, knobSize, knobSize};
    Rect filled{fillingInset, bar.y + fillingInset, 0, bar.h - 2 * fillingInset};
    // With a knob the filling ends beneath it. A plain bar's filling is at least as wide as it is
    // high, so a tiny fraction still shows a whole rounded shape.
    filled.w =
        hasKnob ? knob.Center().x : std::max(filled.h, std::round(fraction * (bar.w - 2 * fillingInset)));
    if (fraction > 0) list.push_back(appearance.Part(filled).Command(filling));
    if (hasKnob) list.push_back(appearance.Part(knob).Command(theme::knob));
}

} // namespace ui
