/*
 * Counts a shown number towards a target at a given speed, within a shortest and a longest
 * duration. A new target cancels the running count and goes on from the number now shown, and
 * every change reaches the owner through the update callback.
 */
#pragma once

#include "engine/core/Object.h"
#include "story/kit/MathKit.h"
#include "story/kit/SimpleTween.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace Rivak {

// A displayed number that counts towards each new value.
template <class Whole>
class TweenValue : public engine::Object {
public:
    Whole value;

    // With `onlyPositive` a lower value is shown at once.
    TweenValue(SimpleTween::Target g, Whole initValue, float minTweenTime, float maxTweenTime,
               bool onlyPositive, std::function<void(Whole)> onUpdate)
        : value(initValue), g(std::move(g)), maxTweenTime(std::max(0.f, maxTweenTime)),
          minTweenTime(std::clamp(minTweenTime, 0.f, this->maxTweenTime)), onlyPositive(onlyPositive),
          onUpdate(std::move(onUpdate))
    {
    }

    void Tween(Whole newValue, Whole valuePerSecond)
    {
        SimpleTween::Cancel(tweenId, false);
        if (onlyPositive && newValue <= value) return Show(newValue);
        // From 100 to 250 at 50 per second gives 3 seconds, before the limits apply. A speed below
        // 1 counts as 1, which rules out division by zero.
        const float time =
            std::abs(float(newValue) - float(value)) / float(std::max<Whole>(1, valuePerSecond));
        // The start is captured by value, because Show overwrites the member at each update.
        const std::function<void(float)> step = engine::Bind(
            this, [this, from = value, newValue](float t) { Show(MathKit::Lerp(from, newValue, t)); });
        tweenId =
            SimpleTween::Value(g, 0, 1, std::clamp(time, minTweenTime, maxTweenTime)).SetOnUpdate(step).ID;
    }

private:
    void Show(Whole shown)
    {
        value = shown;
        if (onUpdate) onUpdate(value);
    }

    SimpleTween::Target g;
    // The maximum is declared first, so it is initialized before the minimum that is clamped to
    // it.
    float maxTweenTime, minTweenTime;
    bool onlyPositive;
    std::function<void(Whole)> onUpdate;
    int tweenId = 0;
};

using TweenIntValue = TweenValue<int>;
using TweenLongValue = TweenValue<std::int64_t>;

} // namespace Rivak
