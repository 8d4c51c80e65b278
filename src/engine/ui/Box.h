#pragma once

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace ui {

using engine::Color;
using engine::Ref;

// Where and how a box appears in this frame.
struct Appearance {
    engine::Placement placement;
    engine::Rect clip;
    float alpha = 1;

    // The same for a part of the box; `part` is in points from its top left.
    Appearance Part(engine::Rect part) const;
    engine::DrawCommand Command(decltype(engine::DrawCommand::what) what, Color tint = Color::White()) const;
};

// A rectangle of a canvas, and the base of every widget; one a node. It lays out the boxes of its node's
// children, may paint a surface, and is the group that fades and switches everything inside it.
class Box : public engine::Component {
public:
    std::optional<engine::Surface> surface;
    float alpha = 1;
    bool interactable = true;    // off: touches stop here, but nothing inside reacts
    bool ignoresTouches = false; // touches pass through it and everything inside
    bool blocksTouches = false;  // touches on it do not reach what lies behind
    bool clips = false;

    const Layout& GetLayout() const { return layout; }
    // The layout is worked out again before the next picture.
    Layout& EditLayout();

    // In points, as of the latest layout; `LayOutNow` brings it up to date within a frame.
    Vec2 Size() const { return size; }
    void LayOutNow();

    // The upright rectangle around it in window pixels.
    engine::Rect WindowRect() const;

    bool IsInteractable() const;
    Ref<Box> ParentBox() const;

protected:
    friend class Stage;

    struct Measured {
        Vec2 size{0};
        float leastHeight = 0;
    };

    void Invalidate();
    void OnChildrenChanged() override { Invalidate(); }

    // The size that the content asks for inside the padding, given at most `maxWidth`.
    virtual Measured MeasureContent(float maxWidth);
    // Places the content in `area`, which is in points from the box's top left.
    virtual void ArrangeContent(engine::Rect area);

    virtual void Draw(const Appearance& appearance, engine::DrawList& list);
    virtual void DrawOverChildren(const Appearance&, engine::DrawList&) {}
    // How much the box and its content are drawn smaller or fainter than they are, as a pressed button is.
    virtual float DrawnScale() const { return 1; }
    virtual float DrawnAlpha() const { return alpha; }

    // Touches. A control is pressed, and released on it or not; a drag that it does not want goes to the
    // nearest ancestor that does. Points are in the box's own space, y up from its pivot.
    virtual bool IsControl() const { return false; }
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnRelease(Vec2 /*point*/, bool /*tapped*/) {}
    virtual bool WantsDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*step*/) {}
    virtual void OnDragEnd(Vec2 /*velocity*/) {}
    // These say whether they used the action.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }
    virtual bool OnKey(engine::Key) { return false; }

    // For layouts. Sizes include the margin.
    const std::vector<Ref<Box>>& ChildBoxes();
    std::vector<Box*> FlowChildren();
    static Measured Measure(Box& child, float maxWidth);
    void Place(Box& child, engine::Rect cell, Align horizontal, Align vertical);
    void Resize(Vec2 newSize);
    engine::Rect ContentArea() const;
    engine::Placement PlacementAt(const engine::Pose& pose) const;

private:
    Insets Padding() const;
    float WidthWithin(float room, bool stretched);
    Measured MeasureOwn(float maxWidth);
    std::vector<float> RowWidths(const std::vector<Box*>& row, float room, bool fills) const;
    std::vector<float> GridRowHeights(const std::vector<Box*>& cells, float cellWidth) const;
    float CellWidth(float room) const;
    void ArrangeRow(const std::vector<Box*>& row, engine::Rect area);
    void ArrangeColumn(const std::vector<Box*>& column, engine::Rect area);
    void ArrangeGrid(const std::vector<Box*>& cells, engine::Rect area);
    void ArrangeOutsideFlow();

    Layout layout;
    Vec2 size{0};
    bool needsArranging = true;
    bool childrenKnown = false;
    std::vector<Ref<Box>> childBoxes;
    std::vector<std::pair<float, Measured>> measurements; // by the width that was offered
};

} // namespace ui
