#pragma once

#include "engine/core/Bind.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tween.h"

namespace engine {

class Node;

// A piece of behaviour or appearance on a node, made with `Node::Add`. The engine calls its hooks, and
// ends its delayed calls, routines, tweens and subscriptions when it is destroyed.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }

    // Shows or hides the component's whole node.
    void SetActive(bool active);

    // Whether its node and all the node's ancestors are active.
    bool IsActive() const;

    // Calls a method of this component after `delay` seconds of game time; 0 means the next frame.
    // Scheduling never replaces a pending call, and a hidden component keeps its calls.
    template <class Self, class Result>
    TaskId Invoke(Result (Self::*method)(), float delay)
    {
        return InvokeRepeating(method, delay, 0);
    }

    template <class Self, class Result>
    TaskId InvokeRepeating(Result (Self::*method)(), float delay, float period)
    {
        const auto call = [self = static_cast<Self*>(this), method] { (self->*method)(); };
        return Scheduler::Get().Schedule(*this, FunctionName(method), call, delay, period);
    }

    // A delayed call that needs no name.
    TaskId After(float delay, std::function<void()> call);

    // Removes every pending call of that method.
    template <class Self, class Result>
    void CancelInvoke(Result (Self::*method)())
    {
        Scheduler::Get().CancelCalls(*this, FunctionName(method));
    }
    void CancelInvoke();

    template <class Self, class Result>
    bool IsInvoking(Result (Self::*method)()) const
    {
        return Scheduler::Get().HasCall(*this, FunctionName(method));
    }

    // Runs up to the first pause inside the call. Routines and tweens stop when the component is hidden.
    TaskId StartRoutine(Routine routine);
    TaskId Animate(Tween tween, std::function<void(float)> step, std::function<void()> done = {});
    void StopAllRoutines();

    // For any delayed call, routine or tween.
    static void StopTask(TaskId id);
    static bool IsRunning(TaskId id);

protected:
    // Inside `Node::Add`, also on a hidden node: where a piece of the kit builds its parts.
    virtual void OnAttach() {}

    // Once, when the node first is active; in a template, after the whole tree has been built.
    virtual void OnCreate() {}

    // After `OnCreate`, and whenever the node becomes active again.
    virtual void OnEnable() {}

    // Once, later than creation and before the component's first frame or fixed step.
    virtual void OnStart() {}

    virtual void OnDisable() {}

    // For a component that was created, while the rest of the scene can still be reached.
    virtual void OnDestroy() {}

    // The application gained or lost the focus; active components only.
    virtual void OnApplicationFocus(bool /*focus*/) {}

    // A child of the node came, went, moved in the order, or was shown or hidden.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class Scenes;

    // Override these freely. The defaults only note that they need not be called again.
    virtual void FixedUpdate() { hasFixedUpdate = false; }
    virtual void Update() { hasUpdate = false; }
    // After every `Update`, delayed call and routine of the frame.
    virtual void LateUpdate() { hasLateUpdate = false; }

    Node* node = nullptr;
    bool created = false;
    bool enabled = false;
    bool started = false;
    bool hasFixedUpdate = true;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
};

} // namespace engine
