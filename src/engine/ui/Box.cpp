/*
 * Ties a box to its node: where it lies in the window, whether it reacts, and which child boxes it
 * lays out. Those children and their measurements are cached, so an edit of the layout or a change
 * of children goes through `Invalidate`, and the canvas arranges what is marked when it next fits
 * the screen. An `Appearance` carries placement, clip and alpha into the draw commands.
 */
#include "engine/ui/Box.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

namespace ui {

using namespace engine;

Appearance Appearance::Part(Rect part) const
{
    const Vec2 away = (part.Center() - placement.size / 2.f) * placement.scale;
    const float cos = glm::cos(glm::radians(placement.angle));
    const float sin = glm::sin(glm::radians(placement.angle));
    Appearance result = *this;
    // Window y runs down, so this turns counterclockwise: at 90 degrees an offset of (1, 0)
    // becomes (0, -1).
    result.placement.center += Vec2(away.x * cos + away.y * sin, away.y * cos - away.x * sin);
    result.placement.size = part.Size();
    return result;
}

DrawCommand Appearance::Command(decltype(DrawCommand::what) what, Color tint) const
{
    return {std::move(what), placement, tint.WithAlpha(tint.a * alpha), clip};
}

Layout& Box::EditLayout()
{
    Invalidate();
    return layout;
}

void Box::Invalidate()
{
    // Ancestors are marked too, because their sizes may rest on this one and `Resize` skips an
    // unmarked box whose size stays the same.
    for (Box* box = this; box; box = box->ParentBox().Get()) {
        box->needsArranging = true;
        box->childrenKnown = false;
        box->measurements.clear();
    }
}

void Box::LayOutNow()
{
    if (const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>()) canvas->FitScreen();
}

Placement Box::PlacementAt(const Pose& pose) const
{
    // The node sits at the pivot: with pivot (0, 0) and size 100 by 40, the center is (50, 20)
    // away.
    const Vec3 center = pose.Apply(Vec3((anchor::Center - layout.pivot) * size, 0));
    const Vec3 up = pose.rotation * Vec3(0, 1, 0);
    return {Screen::FlipY(center), size, pose.scale, glm::degrees(std::atan2(-up.x, up.y))};
}

Rect Box::WindowRect() const
{
    return PlacementAt(GetNode().WorldPose()).Bounds();
}

bool Box::IsInteractable() const
{
    const Ref<Box> parent = ParentBox();
    return interactable && (!parent || parent->IsInteractable());
}

Ref<Box> Box::ParentBox() const
{
    const Ref<Node> parent = GetNode().Parent();
    return parent ? parent->Get<Box>() : nullptr;
}

const std::vector<Ref<Box>>& Box::ChildBoxes()
{
    if (std::exchange(childrenKnown, true)) return childBoxes;
    childBoxes.clear();
    for (const Ref<Node>& child : GetNode().Children()) {
        const Ref<Box> box = child->Get<Box>();
        if (box && child->IsActiveSelf() && !child->IsDoomed() && !box.As<Canvas>())
            childBoxes.push_back(box);
    }
    return childBoxes;
}

void Box::Draw(const Appearance& appearance, DrawList& list)
{
    if (surface) list.push_back(appearance.Command(*surface));
}

} // namespace ui
