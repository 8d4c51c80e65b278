#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Label.h"

namespace ui {

// A window onto content that is larger than it, moved by dragging (with inertia), the wheel and the page
// keys. The content is a column unless its layout is changed, and may be zoomed through its node's scale.
class ScrollView : public Box {
public:
    engine::Event<> OnScrolled;
    bool horizontal = false;
    bool vertical = true;
    bool showsThumb = true;

    Ref<Box> Content() const { return content; }

    // Shown in the middle while the content has no visible child.
    void SetEmptyText(std::string text) { emptyLabel->SetText(std::move(text)); }

    // (0, 0) shows the content's bottom left and (1, 1) its top right.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 normalized);
    void ScrollToTop() { SetNormalizedPosition({0, 1}); }
    void ScrollToBottom() { SetNormalizedPosition({0, 0}); }
    // Brings a box of the content to the middle, as far as the content reaches.
    void ScrollTo(const Box& target);

private:
    void OnAttach() override;
    void OnDisable() override { velocity = Vec2(0); }
    void LateUpdate() override;
    Measured MeasureContent(float maxWidth) override;
    void ArrangeContent(engine::Rect area) override;
    void DrawOverChildren(const Appearance& appearance, engine::DrawList& list) override;
    bool WantsDrag(Vec2 direction) const override;
    void OnDrag(Vec2 point, Vec2 step) override;
    void OnDragEnd(Vec2 fingerVelocity) override;
    bool OnWheel(Vec2 notches) override;
    bool OnKey(engine::Key key) override;

    Vec2 ContentSize() const;
    Vec2 Range() const;
    bool Glide(Vec2 distance);
    void MoveTo(Vec2 newPosition);

    Ref<Box> content;
    Ref<Label> emptyLabel;
    Vec2 position{0}; // points of content hidden to the left and above
    Vec2 velocity{0};
};

} // namespace ui
