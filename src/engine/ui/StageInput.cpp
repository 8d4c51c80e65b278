/*
 * Leads touches, the wheel and keys to the box that should take them. A press records what lies
 * under the finger, moves may turn it into a drag, and the release ends it as a tap, a throw or
 * nothing; the single gesture member carries this state between calls. HitTest finds the topmost
 * box and Nearest climbs from there to the first interactable ancestor that accepts. Keys and
 * typed text go to the focused field first.
 */
#include "engine/input/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Stage.h"

namespace ui {

using namespace engine;

namespace {

constexpr float dragThreshold = 9;  // points
constexpr double restingTime = 0.1; // a finger that has not moved for this long throws nothing
constexpr float velocitySmoothing = 0.6f;

Vec2 PointIn(const Box& box, Vec2 windowPoint)
{
    // The result is in the box's own points and counted from its pivot, so thresholds and steps do
    // not depend on the scale of the screen.
    return box.GetNode().WorldPose().Unapply(Vec3(Screen::FlipY(windowPoint), 0));
}

} // namespace

const Stage::Shown* Stage::HitTest(const std::vector<Shown>& shown, Vec2 point)
{
    // The topmost first. Reverse iterators rather than a reversed view, which clang-tidy's parser cannot read
    // in this standard library.
    for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry) {
        // Second visits are skipped because the same box is already listed once. Alpha plays no
        // part: a transparent box can still be hit.
        if (entry->touchable && !entry->overChildren && entry->box->blocksTouches &&
            entry->appearance.clip.Contains(point) && entry->appearance.placement.Covers(point))
            return &*entry;
    }
    return nullptr;
}

// The accepts function may itself perform the action, as it does for the wheel and keys; the climb
// stops at the first box that returns true, so only one takes it.
Ref<Box> Stage::Nearest(Ref<Box> box, const std::function<bool(Box&)>& accepts)
{
    while (box && !(box->IsInteractable() && accepts(*box))) box = box->ParentBox();
    return box;
}

Ref<Box> Stage::ControlAt(const std::vector<Shown>& shown, Vec2 point)
{
    const Shown* hit = HitTest(shown, point);
    return Nearest(hit ? hit->box : nullptr, [](Box& box) { return box.IsControl(); });
}

bool Stage::BlocksTouchAt(Vec2 windowPoint)
{
    const std::vector<Shown> shown = BackToFront();
    const Shown* hit = HitTest(shown, windowPoint);
    return hit && !hit->behindWorld;
}

bool Stage::Handle(const Touch& touch)
{
    if (touch.phase == Touch::Phase::Began) Press(touch.position);
    // Read after Press, which sets it, and before Release, which clears the gesture.
    const bool onWidget = gesture.onWidget;
    if (touch.phase == Touch::Phase::Moved) Move(touch.position);
    if (touch.phase == Touch::Phase::Ended) Release(touch.position, false);
    if (touch.phase == Touch::Phase::Cancelled) Release(gesture.last, true);
    return onWidget;
}

void Stage::Press(Vec2 point)
{
    // A gesture still open is cancelled first, so its boxes get their release before the new press
    // replaces them.
    Release(point, true);
    const std::vector<Shown> shown = BackToFront();
    const Shown* hit = HitTest(shown, point);
    // A box behind the world can be pressed too, but onWidget stays false and Handle reports the
    // touch as not taken.
    gesture = {.hit = hit ? hit->box : nullptr,
               .pressed = ControlAt(shown, point),
               .start = point,
               .last = point,
               .lastMove = Time::RealNow(),
               .onWidget = hit && !hit->behindWorld};
    if (focusedField && focusedField != gesture.pressed) focusedField->Deactivate();
    if (gesture.pressed) gesture.pressed->OnPress(PointIn(*gesture.pressed, point));
}

void Stage::Move(Vec2 point)
{
    if (!gesture.hit) return;
    if (!gesture.dragged) {
        const Vec2 travel = PointIn(*gesture.hit, point) - PointIn(*gesture.hit, gesture.start);
        if (glm::length(travel) < dragThreshold) return;
        // The search starts from the box that was hit, not from the pressed control, so a list can
        // take over a drag begun on its button. If no box wants the direction, the next move asks
        // again.
        gesture.dragged = Nearest(gesture.hit, [&](Box& box) { return box.WantsDrag(travel); });
        if (!gesture.dragged) return;
        if (const Ref<Box> pressed = std::exchange(gesture.pressed, nullptr)) pressed->OnRelease({}, false);
    }
    const Vec2 here = PointIn(*gesture.dragged, point);
    // The last point stays at the start until a drag begins, so the first step includes the
    // distance spent on the threshold. Both points are converted now, in the same frame of the
    // box.
    const Vec2 step = here - PointIn(*gesture.dragged, std::exchange(gesture.last, point));
    const double elapsed = Time::RealNow() - std::exchange(gesture.lastMove, Time::RealNow());
    // Several moves may arrive in one frame; they add up.
    if (elapsed > 0) gesture.velocity *= 1 - velocitySmoothing;
    // Two moves of 4 points in one frame of 0.016 s add 0.6 * 4 / 0.016 = 150 each, as much as a
    // single move of 8. The lower bound of 0.001 prevents a division by zero.
    gesture.velocity +=
        velocitySmoothing * step / std::max(float(elapsed), std::max(Time::RealDelta(), 1e-3f));
    gesture.dragged->OnDrag(here, step);
}

void Stage::Release(Vec2 point, bool cancelled)
{
    // The gesture is emptied before any callback runs, so a callback that leads back here finds
    // nothing left to release.
    const Gesture ended = std::exchange(gesture, {});
    if (ended.dragged) {
        const bool rested = cancelled || Time::RealNow() - ended.lastMove > restingTime;
        ended.dragged->OnDragEnd(rested ? Vec2(0) : ended.velocity);
    }
    if (!ended.pressed) return;
    // A held button is drawn smaller, so it is let go before the test of whether the finger is still on it.
    const Vec2 inside = PointIn(*ended.pressed, point);
    ended.pressed->OnRelease(inside, false);
    // The list is built anew because the release just above may have changed the layout. A tap
    // thus brings two calls of OnRelease, the second with tapped set.
    if (!cancelled && ControlAt(BackToFront(), point) == ended.pressed)
        ended.pressed->OnRelease(inside, true);
}

bool Stage::Handle(const Wheel& wheel)
{
    const std::vector<Shown> shown = BackToFront();
    const Shown* hit = HitTest(shown, wheel.position);
    return bool(Nearest(hit ? hit->box : nullptr, [&](Box& box) { return box.OnWheel(wheel.notches); }));
}

bool Stage::Handle(Key key)
{
    if (focusedField && focusedField->OnKey(key)) return true;
    const std::vector<Shown> shown = BackToFront();
    // Keys have no position, so the box in the middle of the screen stands in for one. Input
    // fields are passed over on the way up, as they get keys only through focus.
    const Shown* hit = HitTest(shown, Screen::Size() / 2.f);
    return bool(Nearest(hit ? hit->box : nullptr,
                        [&](Box& box) { return !dynamic_cast<InputField*>(&box) && box.OnKey(key); }));
}

bool Stage::Handle(const std::string& typed)
{
    if (focusedField) focusedField->Insert(typed);
    return bool(focusedField);
}

} // namespace ui
