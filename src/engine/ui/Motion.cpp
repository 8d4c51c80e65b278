/*
 * Drives one number, `openness`, from 0 when closed to 1 when open, and `Show` turns it into
 * alpha, offset and scale. `Open` and `Close` both go through `MoveTo`, which first drops the
 * running motion and any pending automatic close. Start events follow that call, so a handler may
 * already reverse the motion.
 */
#include "engine/ui/Motion.h"

namespace ui {

using namespace engine;

void Motion::OnStart()
{
    if (opensAtStart) Open();
}

void Motion::Open()
{
    MoveTo(1, {.duration = style.openTime, .ease = Ease::Out, .realTime = true}, [this] {
        // Scheduled before the event, so that a handler that calls `Open` or `Close` cancels it.
        if (autoCloseTime > 0) Invoke(&Motion::Close, autoCloseTime);
        OnOpenEnd.Raise();
    });
    OnOpenStart.Raise();
}

void Motion::Close()
{
    if (!IsActive()) {
        OnCloseStart.Raise();
        OnCloseEnd.Raise();
        return;
    }
    MoveTo(0, {.duration = style.closeTime, .ease = Ease::InOut, .realTime = true},
           [this] { OnCloseEnd.Raise(); });
    OnCloseStart.Raise();
}

void Motion::MoveTo(float target, Tween tween, std::function<void()> done)
{
    constexpr float instant = 1e-3f; // so that the end event still follows the start event
    StopAllRoutines();
    CancelInvoke(&Motion::Close);
    tween.duration = std::max(tween.duration, instant);
    // With no known state, opening starts from 0 and closing from 1.
    const float from = openness.value_or(1 - target);
    Animate(
        tween, [this, from, target](float t) { Show(std::lerp(from, target, t)); }, std::move(done));
}

void Motion::Show(float value)
{
    openness = value;
    if (style.fades) GetNode().Get<Box>()->alpha = value;
    // A style without an offset or scale leaves the node's own untouched.
    if (style.closedOffset != Vec2(0)) GetNode().SetOffset(style.closedOffset * (1 - value));
    if (style.closedScale != 1) GetNode().SetLocalScale(std::lerp(style.closedScale, 1.f, value));
}

} // namespace ui
