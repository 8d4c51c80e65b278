#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Label.h"

namespace ui {

// Anything that is tapped. It dips while it is held, and fades while it is not `interactable`.
class Button : public Box {
public:
    engine::Event<> OnClick;
    Ref<Label> label; // absent for a button that is only a picture or a row
    bool fadesWhenDisabled = true;

    void SetText(std::string text) { label->SetText(std::move(text)); }
    void SetStyle(const ButtonStyle& style);

protected:
    virtual void Tapped() { OnClick.Raise(); }

private:
    void OnAttach() override { blocksTouches = true; }
    void OnDisable() override { held = false; }
    bool IsControl() const override { return true; }
    void OnPress(Vec2) override { held = true; }
    void OnRelease(Vec2 point, bool tapped) override;
    float DrawnScale() const override;
    float DrawnAlpha() const override;

    bool held = false;
};

} // namespace ui
