#pragma once

#include "engine/ui/Slider.h"

// A slider of two states that acts as a switch: it flips as soon as it is touched. For a moment afterwards it
// cannot be dragged, so that the same touch does not move it back.
class OnPressSlider : public ui::Slider {
public:
    bool IsOn() const { return Value() != 0; }

    void OnPointerDown();
    void Enable() { draggable = true; }

private:
    void OnAttach() override;
    void Draw(const ui::Appearance& appearance, engine::DrawList& list) override;
    void OnPress(ui::Vec2) override { OnPointerDown(); }
    void OnRelease(ui::Vec2, bool) override {}
    void OnDrag(ui::Vec2 point, ui::Vec2 step) override;

    bool draggable = true;
};
