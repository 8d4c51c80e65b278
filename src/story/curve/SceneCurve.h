#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "story/curve/MCurve.h"
#include "story/kit/EaseAnim.h"
#include "story/kit/SimpleTween.h"

#include <functional>
#include <optional>

namespace Rivak {

// The road of a map section, in the section's own space, and the ways of moving an object along it.
class SceneCurve : public engine::Component {
public:
    using NodeRef = engine::Ref<engine::Node>;

    std::optional<CRCurve> curve; // a template that gives none gets a plain one at creation
    engine::Event<> ChangeCurveEvent;

    bool Created() const { return curve.has_value(); }
    int HandlesCount() const { return curve ? curve->HandlesCount() : 0; }
    float Length() const { return curve ? curve->Length() : 0; }
    MCurve::Point GetHandlePosition(int index) const { return curve.value().GetHandlePosition(index); }

    void AddPoint(int selectedIndex);
    void AddPoint(MCurve::Point position);
    void RemovePoint(int selectedIndex);
    void ChangePoint(int selectedIndex, MCurve::Point position);

    // Between two entries of the curve's distances. The map's current city advances at once.
    void MoveAlongPath(NodeRef gObject, NodeRef relativeTo, int indexStart, int indexEnd, float time,
                       float delay, EaseAnim easeAnim, Action completeCallBack);
    // Over the whole curve, accelerating. With both speeds 0 it never ends.
    void MoveAlongPath(NodeRef gObject, NodeRef relativeTo, float startSpeed, float endSpeed, float delay,
                       Action completeCallBack);

private:
    void OnCreate() override;
    void Edit(const std::function<void(CRCurve&)>& change);
    void Place(const NodeRef& gObject, const NodeRef& relativeTo, float distance) const;
    engine::Routine Accelerate(NodeRef gObject, NodeRef relativeTo, float startSpeed, float endSpeed,
                               float delay, Action completeCallBack);
};

} // namespace Rivak
