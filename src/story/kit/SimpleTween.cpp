/*
 * Runs a pool of tweens that change a number or a point over time. Value and Move go through Take,
 * which reuses a free tween or adds one, and Update steps the busy ones each frame: count down the
 * delay, work out the value, report it, and at the end run the completion callbacks. Callbacks may
 * start, cancel or remove tweens, so the code works on copies and checks ID and IsFree again after
 * calling out.
 */
#include "story/kit/SimpleTween.h"

#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <utility>

namespace Rivak {
namespace {

constexpr std::size_t keptTweens = 50;

} // namespace

using Tween = SimpleTween::SimpleTweenObject;

void Tween::Rebuild(Target target, STT kind, Point start, Point end, float time)
{
    *this = {};
    // The counter is static, so it survives the reset above, and a new ID keeps a holder of the
    // old one from reaching the object's next use.
    ID = ++lastID;
    targetObject = std::move(target);
    stt = kind;
    startPosition = currPosition = start;
    endPosition = end;
    tweenTime = time;
}

Tween& Tween::SetEase(EaseAnim ease)
{
    easeAnim = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    delay = seconds;
    return *this;
}

Tween& Tween::SetOnUpdate(std::function<void(float)> callBack)
{
    UpdateCallBack = std::move(callBack);
    return *this;
}

Tween& Tween::SetOnUpdate(std::function<void(Point)> callBack)
{
    UpdateCallBackV3 = std::move(callBack);
    return *this;
}

Tween& Tween::AddCompleteCallBack(Action callBack)
{
    if (callBack) completeCallBack.push_back(std::move(callBack));
    return *this;
}

Tween& Tween::SetCycled()
{
    IsCycled = true;
    return *this;
}

// Callbacks run on a copy throughout: one of them may free this object and take it again.
void Tween::Cancel(bool OnComplete, CancelCondition condition)
{
    // Marked free before any callback runs, so a callback that cancels the same tween again
    // changes nothing.
    if (std::exchange(IsFree, true)) return;
    Tween last = *this;
    if (condition != CancelCondition::AsIs) {
        last.currPosition = condition == CancelCondition::SetStartValue ? startPosition : endPosition;
        last.Report();
    }
    if (OnComplete) last.Complete();
}

void Tween::Cancel(bool OnComplete, Point val)
{
    startPosition = endPosition = currPosition = val;
    Cancel(OnComplete);
}

void Tween::Restart()
{
    // The delay has already run down, so later rounds of a cycled tween start without it.
    currPosition = startPosition;
    currTime = 0;
    IsFree = false;
}

void Tween::Update(float deltaTime)
{
    if (IsFree) return;
    // The frame that uses up the delay doesn't move the tween: 0.5 seconds at 0.2 a frame takes
    // three frames, and the fourth makes the first step.
    if (delay > 0) {
        delay -= deltaTime;
        return;
    }
    // A callback may free this tween, or free it and have Take hand it to another request; only
    // the ID reveals the second case.
    const auto isStillMine = [this, id = ID] { return ID == id && !IsFree; };
    currTime += deltaTime;
    timeLeft = currTime >= tweenTime;
    UpdateValue();
    if (!timeLeft || !isStillMine()) return;
    Tween(*this).Complete();
    if (!isStillMine()) return;
    if (IsCycled)
        Restart();
    else
        IsFree = true;
}

void Tween::UpdateValue()
{
    // Once the duration is reached the end is used as it is, so a late frame can't overshoot and
    // Ease isn't asked beyond its range.
    currPosition =
        timeLeft ? endPosition
                 : startPosition + (endPosition - startPosition) * Ease(easeAnim, currTime, 1, tweenTime);
    Tween(*this).Report();
}

void Tween::Report() const
{
    if (stt == STT::Vector3TweenMove && targetObject) targetObject->SetPosition(currPosition);
    if (stt == STT::FloatTween && UpdateCallBack) UpdateCallBack(currPosition.x);
    if (stt != STT::FloatTween && UpdateCallBackV3) UpdateCallBackV3(currPosition);
}

void Tween::Complete() const
{
    for (const Action& callBack : completeCallBack) callBack();
}

Tween& SimpleTween::Value(Target gO, float start, float end, float time)
{
    return Take(std::move(gO), Tween::STT::FloatTween, {start, 0, 0}, {end, 0, 0}, time);
}

Tween& SimpleTween::Value(Target gO, Point startPosition, Point endPosition, float time)
{
    return Take(std::move(gO), Tween::STT::Vector3Tween, startPosition, endPosition, time);
}

Tween& SimpleTween::Move(Target gO, Point startPosition, Point endPosition, float time)
{
    return Take(std::move(gO), Tween::STT::Vector3TweenMove, startPosition, endPosition, time);
}

void SimpleTween::Cancel(int id, bool OnComplete, CancelCondition condition)
{
    for (const auto& tween : Running())
        if (tween->ID == id) tween->Cancel(OnComplete, condition);
}

void SimpleTween::ForceCancelAll()
{
    for (const auto& tween : Running()) tween->Cancel(false);
}

void SimpleTween::Remove(int id)
{
    if (Instance) std::erase_if(Instance->tweenObjects, [id](const auto& tween) { return tween->ID == id; });
}

void SimpleTween::Create()
{
    if (!Instance) Instance = engine::Scenes::Root().AddChild("SimpleTween").Add<SimpleTween>();
}

Tween& SimpleTween::Take(Target gO, Tween::STT kind, Point start, Point end, float time)
{
    Create();
    auto& pool = Instance->tweenObjects;
    const auto spare = std::ranges::find_if(pool, &Tween::IsFree);
    Tween& tween = spare != pool.end() ? **spare : *pool.emplace_back(std::make_shared<Tween>());
    tween.Rebuild(std::move(gO), kind, start, end, time);
    return tween;
}

std::vector<std::shared_ptr<Tween>> SimpleTween::Running()
{
    if (!Instance) return {};
    auto running = Instance->tweenObjects;
    std::erase_if(running, [](const auto& tween) { return tween->IsFree; });
    return running;
}

// The pass runs over a snapshot, since callbacks add and remove tweens.
void SimpleTween::Update()
{
    const auto pass = tweenObjects;
    std::shared_ptr<Tween> lastFree;
    for (const auto& tween : pass) {
        if (!tween->IsFree) tween->Update(engine::Time::Delta());
        if (tween->IsFree) lastFree = tween;
    }
    // Drops at most one tween a frame: a pool of 53 idle ones takes three frames to shrink to 50.
    // IsFree is read again because a later callback in the pass may have taken lastFree.
    if (pass.size() > keptTweens && lastFree && lastFree->IsFree) std::erase(tweenObjects, lastFree);
}

} // namespace Rivak
