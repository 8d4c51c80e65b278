#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Box.h"

namespace ui {

// Its children side by side, one of them in the middle. Swiping, the wheel or a tap beside the middle one
// brings another there. Showing it and `JumpToPanel` raise no event.
class Carousel : public Box {
public:
    engine::Event<> OnDragStart;
    engine::Event<>
        OnPanelCentering; // the middle panel is about to change; `CenteredPanel` is still the old one
    engine::Event<> OnPanelSelected; // it has changed, and the panels start to move
    engine::Event<> OnPanelCentered; // they have come to rest

    bool loops = false;
    int startingPanel = 0;      // the middle one whenever the carousel is shown
    float panelFraction = 0.7f; // a panel's share of the carousel's width
    float sideScale = 0.84f;
    float sideAlpha = 0.6f;

    int PanelCount() { return int(FlowChildren().size()); }
    int CenteredPanel() const { return centered; }
    // Absent when there is none at `index`.
    Ref<Box> Panel(int index);

    void GoToPanel(int index);
    void GoToNextPanel() { GoToPanel(centered + 1); }
    void GoToPreviousPanel() { GoToPanel(centered - 1); }
    void JumpToPanel(int index);

private:
    void OnAttach() override { blocksTouches = true; }
    void OnEnable() override { JumpToPanel(startingPanel); }
    Measured MeasureContent(float maxWidth) override;
    void ArrangeContent(engine::Rect area) override;
    bool IsControl() const override { return true; }
    void OnRelease(Vec2 point, bool tapped) override;
    bool WantsDrag(Vec2 direction) const override { return std::abs(direction.x) >= std::abs(direction.y); }
    void OnDrag(Vec2 point, Vec2 step) override;
    void OnDragEnd(Vec2 velocity) override;
    bool OnWheel(Vec2 notches) override;

    float PanelWidth() const { return ContentArea().w * panelFraction; }
    float Distance(int index);
    void Show(float newPosition);

    int centered = 0;
    bool dragging = false;
    float position = 0; // in panels
    engine::TaskId snapping{};
};

} // namespace ui
