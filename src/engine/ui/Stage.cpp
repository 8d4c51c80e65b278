/*
 * Turns the tree of canvases into one flat list, back to front, which drawing, inspection and hit
 * testing share. BackToFront first lays out the active canvases, sorts them and lets Collect walk
 * their boxes, handing placement, clip, alpha and touchability down. Draw goes through that list
 * twice with the camera's picture in between, and Inspect reports the texts and the controls a tap
 * can reach. The entries hold plain pointers to boxes, so a list is built afresh for each use and
 * not kept.
 */
#include "engine/ui/Stage.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/world/Camera.h"

#include <algorithm>

namespace ui {

using namespace engine;

namespace {

constexpr float invisible = 0.004f;

std::string TextOn(Box& control)
{
    if (const auto* field = dynamic_cast<InputField*>(&control)) return field->Text();
    const Ref<Label> label = control.GetNode().GetInChildren<Label>();
    return label ? label->Text() : "";
}

// A label of a list or a carousel may lie partly outside; any other belongs on the screen.
bool LeavesScreen(Box& label, const Appearance& appearance)
{
    constexpr float tolerance = 2;
    // The walk begins at the label itself, so a clip, ignored touches or an offset on it or on one
    // of its ancestors exempts it.
    for (Ref<Box> box = label; box; box = box->ParentBox())
        if (box->clips || box->ignoresTouches || box->GetNode().Offset() != Vec2(0)) return false;
    const Rect bounds = appearance.placement.Bounds();
    // A label 100 wide that starts at 300 on a screen 390 wide loses 10, which is more than the
    // tolerance.
    const Vec2 lost = bounds.Size() - bounds.Intersection(Screen::Bounds()).Size();
    return std::max(lost.x, lost.y) > tolerance;
}

} // namespace

void Stage::Add(Canvas& canvas)
{
    // Canvases that are gone are dropped only here, so the loops over the list still have to test
    // each reference.
    std::erase_if(canvases, [](const Ref<Canvas>& known) { return !known; });
    canvases.push_back(canvas);
}

void Stage::LayOut()
{
    for (const Ref<Canvas>& canvas : canvases)
        if (canvas && canvas->IsActive()) canvas->FitScreen();
}

std::vector<Stage::Shown> Stage::BackToFront()
{
    LayOut();
    std::vector<Canvas*> ordered;
    for (const Ref<Canvas>& canvas : canvases)
        if (canvas && canvas->IsActive()) ordered.push_back(canvas.Get());
    // The sort is stable: canvases of equal order stay in the order they were added, the later one
    // in front.
    std::ranges::stable_sort(ordered, {}, &Canvas::sortOrder);

    std::vector<Shown> shown;
    for (Canvas* canvas : ordered) {
        const Ref<Node> parent = canvas->GetNode().Parent();
        const Shown root{.appearance = {.clip = Screen::Bounds()},
                         .touchable = true,
                         .behindWorld = canvas->sortOrder < 0};
        Collect(*canvas, parent ? parent->WorldPose() : Pose(), root, shown);
    }
    return shown;
}

// The entry is passed by value, so what a box changes in it reaches its own descendants but not
// its siblings. Alpha multiplies on the way down: 0.5 inside 0.5 is drawn at 0.25.
void Stage::Collect(Box& box, const Pose& parentPose, Shown entry, std::vector<Shown>& shown)
{
    Pose pose = parentPose * box.GetNode().LocalPose();
    pose.scale *= box.DrawnScale();
    entry.box = &box;
    entry.appearance.placement = box.PlacementAt(pose);
    entry.appearance.alpha *= box.DrawnAlpha();
    entry.touchable = entry.touchable && !box.ignoresTouches;
    // The box is recorded before its own clip is applied, so clips limits its children and its
    // second visit, not its own picture.
    shown.push_back(entry);

    if (box.clips)
        entry.appearance.clip = entry.appearance.clip.Intersection(entry.appearance.placement.Bounds());
    // An empty clip ends the branch, the second visit included.
    if (entry.appearance.clip.IsEmpty()) return;
    for (const Ref<Box>& child : box.ChildBoxes()) Collect(*child, pose, entry, shown);
    entry.overChildren = true;
    if (box.clips) shown.push_back(entry);
}

void Stage::Draw(DrawList& list)
{
    const std::vector<Shown> shown = BackToFront();
    const auto drawSide = [&](bool behindWorld) {
        for (const Shown& entry : shown) {
            if (entry.behindWorld != behindWorld || entry.appearance.alpha < invisible) continue;
            if (entry.overChildren)
                entry.box->DrawOverChildren(entry.appearance, list);
            else
                entry.box->Draw(entry.appearance, list);
        }
    };
    drawSide(true);
    Camera::Draw(list);
    drawSide(false);
    // This runs over the whole list, the camera's commands included, and removes whatever lies
    // wholly outside its clip.
    std::erase_if(list, [](const DrawCommand& command) {
        return command.placement.Bounds().Intersection(command.clip).IsEmpty();
    });
}

std::optional<Vec2> Stage::ReachablePoint(const std::vector<Shown>& shown, const Shown& control)
{
    const Rect visible = control.appearance.placement.Bounds().Intersection(control.appearance.clip);
    if (visible.IsEmpty()) return std::nullopt;
    // A control covered in the middle may still be free near an edge. For a visible part of 200 by
    // 50 at (100, 100) the first tries are (200, 125) and (120, 125).
    for (const Vec2 part :
         {Vec2(0.5f), Vec2(0.1f, 0.5f), Vec2(0.9f, 0.5f), Vec2(0.5f, 0.1f), Vec2(0.5f, 0.9f)}) {
        const Vec2 point = Vec2(visible.x, visible.y) + part * visible.Size();
        // The test is the one a real press uses, so a control that is not interactable has no
        // reachable point.
        if (ControlAt(shown, point) == control.box) return point;
    }
    return std::nullopt;
}

Inspection Stage::Inspect()
{
    const std::vector<Shown> shown = BackToFront();
    Inspection result;
    for (const Shown& entry : shown) {
        const Rect rect = entry.appearance.placement.Bounds();
        if (entry.overChildren || entry.appearance.alpha < invisible) continue;

        const auto* label = dynamic_cast<Label*>(entry.box);
        const bool inView = !rect.Intersection(entry.appearance.clip).IsEmpty();
        // A label with an empty rectangle can never be in view, so it is let through separately
        // and its text is still reported.
        if (label && !label->Text().empty() && (inView || rect.IsEmpty()))
            result.texts.push_back(
                {label->Text(), rect, label->Overflows() || LeavesScreen(*entry.box, entry.appearance)});
        if (const auto point = entry.box->IsControl() ? ReachablePoint(shown, entry) : std::nullopt)
            result.controls.push_back({entry.box->GetNode().name, TextOn(*entry.box), rect, *point});
    }
    return result;
}

} // namespace ui
