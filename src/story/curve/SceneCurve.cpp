/*
 * Owns the road of a map section and moves objects along it. Changes to the handles go through
 * Edit, which raises ChangeCurveEvent afterwards. Movement comes in two forms, a tween between two
 * entries of the distance table and a routine that covers the whole length, and both set positions
 * through Place. The tween form reads the curve at once, so one must exist by then.
 */
#include "story/curve/SceneCurve.h"

#include "engine/time/Time.h"
#include "engine/ui/Kit.h"
#include "story/map/MapController.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

namespace Rivak {

void SceneCurve::OnCreate()
{
    if (Created()) return;
    std::vector<MCurve::Point> handles{{-1, 0, 0}, {0, -1, 0}, {1, 0, 0}};
    if (const auto box = GetNode().Get<ui::Box>()) {
        // The handles depend on the box's size, so the layout is brought up to date first. A
        // height of 600 puts them at y -300, -100, 100 and 300.
        box->LayOutNow();
        const float height = box->Size().y;
        handles = {{0, -height / 2, 0}, {0, -height / 6, 0}, {0, height / 6, 0}, {0, height / 2, 0}};
    }
    curve.emplace(std::move(handles));
    ChangeCurveEvent.Raise();
    spdlog::info("created{}", Created());
}

void SceneCurve::Edit(const std::function<void(CRCurve&)>& change)
{
    if (!curve) return;
    change(*curve);
    ChangeCurveEvent.Raise();
}

void SceneCurve::AddPoint(int selectedIndex)
{
    Edit([&](CRCurve& road) { road.AddPoint(selectedIndex); });
}

void SceneCurve::AddPoint(MCurve::Point position)
{
    Edit([&](CRCurve& road) { road.AddPoint(position); });
}

void SceneCurve::RemovePoint(int selectedIndex)
{
    Edit([&](CRCurve& road) { road.RemovePoint(selectedIndex); });
}

void SceneCurve::ChangePoint(int selectedIndex, MCurve::Point position)
{
    Edit([&](CRCurve& road) { road.ChangePoint(selectedIndex, position); });
}

void SceneCurve::Place(const NodeRef& gObject, const NodeRef& relativeTo, float distance) const
{
    // The curve is in relativeTo's space, and the pose is read anew at each step, so the object
    // keeps to the road even if relativeTo moves meanwhile.
    if (gObject) gObject->SetPosition(relativeTo->WorldPose().Apply(curve->GetPosition(distance)));
}

void SceneCurve::MoveAlongPath(NodeRef gObject, NodeRef relativeTo, int indexStart, int indexEnd, float time,
                               float delay, EaseAnim easeAnim, Action completeCallBack)
{
    ++MapController::topPassedLevel;
    const std::function<void(float)> step =
        engine::Bind(this, [=, this](float distance) { Place(gObject, relativeTo, distance); });
    // Handle k sits at entry k + 1, so going from the first handle to the second takes the indices
    // 1 and 2; at() throws on an index outside the table.
    SimpleTween::Value(gObject, curve->distances.at(indexStart), curve->distances.at(indexEnd), time)
        .SetEase(easeAnim)
        .SetDelay(delay)
        .SetOnUpdate(step)
        .AddCompleteCallBack(std::move(completeCallBack));
}

void SceneCurve::MoveAlongPath(NodeRef gObject, NodeRef relativeTo, float startSpeed, float endSpeed,
                               float delay, Action completeCallBack)
{
    StartRoutine(Accelerate(gObject, relativeTo, startSpeed, endSpeed, delay, std::move(completeCallBack)));
}

engine::Routine SceneCurve::Accelerate(NodeRef gObject, NodeRef relativeTo, float startSpeed, float endSpeed,
                                       float delay, Action completeCallBack)
{
    co_await engine::Wait(delay);
    const float length = Length();
    const float acceleration = (endSpeed - startSpeed) * (endSpeed - startSpeed) / length;
    // A missing or zero-length curve skips the loop, and the callback still runs.
    for (float elapsed = 0, distance = 0; distance < length;) {
        spdlog::debug("move: {}", distance);
        elapsed += engine::Time::Delta();
        distance = startSpeed * elapsed + acceleration * elapsed * elapsed / 2;
        // The curve wraps round, so an overshoot would end the move back at its start.
        Place(gObject, relativeTo, std::min(distance, length));
        co_await engine::NextFrame();
    }
    if (completeCallBack) completeCallBack();
}

} // namespace Rivak
