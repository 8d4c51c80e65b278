#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Box.h"
#include "engine/ui/Theme.h"

namespace ui {

// A bar filled to a value: a progress bar, or with a knob something that the player drags.
class Slider : public Box {
public:
    engine::Event<float> OnValueChanged;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool hasKnob = false;
    engine::Surface track = theme::pill;
    engine::Surface filling = theme::filling;

    float Value() const { return value; }
    // Clamps; what is not a number counts as the least value.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

private:
    void Draw(const Appearance& appearance, engine::DrawList& list) override;
    bool IsControl() const override { return hasKnob; }
    void OnRelease(Vec2 point, bool tapped) override;
    bool WantsDrag(Vec2 direction) const override;
    void OnDrag(Vec2 point, Vec2) override { MoveTo(point); }
    void MoveTo(Vec2 point);

    float value = 0;
};

} // namespace ui
