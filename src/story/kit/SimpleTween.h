#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "story/kit/EaseAnim.h"

#include <functional>
#include <memory>
#include <vector>

namespace Rivak {

using Action = std::function<void()>;

// The level map's tweens, pooled and stepped once a frame by an object that ends with its scene. A tween does
// not end with its target: wrap callbacks in `engine::Bind`.
class SimpleTween : public engine::Component {
public:
    using Target = engine::Ref<engine::Node>;
    using Point = engine::Vec3;
    enum class CancelCondition { SetStartValue, SetEndValue, AsIs };

    // One tween of a number or a point. Chain its settings at once and keep only its `ID`: once it is free
    // the object serves another request.
    class SimpleTweenObject {
    public:
        enum class STT { FloatTween, Vector3Tween, Vector3TweenMove };

        Target targetObject;
        int ID = 0;
        EaseAnim easeAnim = EaseAnim::EaseLinear;
        bool IsFree = false, IsCycled = false;

        // A number travels as a point's x.
        void Rebuild(Target target, STT kind, Point start, Point end, float time);
        SimpleTweenObject& SetEase(EaseAnim ease);
        SimpleTweenObject& SetDelay(float seconds);
        SimpleTweenObject& SetOnUpdate(std::function<void(float)> callBack);
        SimpleTweenObject& SetOnUpdate(std::function<void(Point)> callBack);
        SimpleTweenObject& AddCompleteCallBack(Action callBack);
        SimpleTweenObject& SetCycled();

        void Cancel(bool OnComplete, CancelCondition condition = CancelCondition::AsIs);
        void Cancel(bool OnComplete, float val) { Cancel(OnComplete, Point(val, 0, 0)); }
        void Cancel(bool OnComplete, Point val);
        void Restart();
        void Update(float deltaTime);

    private:
        void UpdateValue();
        void Report() const;
        void Complete() const;

        static inline int lastID = 0;
        STT stt = STT::FloatTween;
        Point startPosition{0}, endPosition{0}, currPosition{0};
        float tweenTime = 0, currTime = 0, delay = 0;
        bool timeLeft = false; // the duration has been reached
        std::vector<Action> completeCallBack;
        std::function<void(float)> UpdateCallBack;
        std::function<void(Point)> UpdateCallBackV3;
    };

    static constexpr float PI = 3.1415927f, PId2 = 1.5707964f;
    static inline engine::Ref<SimpleTween> Instance;

    std::vector<std::shared_ptr<SimpleTweenObject>> tweenObjects;

    static SimpleTweenObject& Value(Target gO, float start, float end, float time);
    static SimpleTweenObject& Value(Target gO, Point startPosition, Point endPosition, float time);
    // Also places `gO` at each step.
    static SimpleTweenObject& Move(Target gO, Point startPosition, Point endPosition, float time);

    // `how` is nothing, a `CancelCondition`, or the number or point to stop at.
    template <class... How>
    static void Cancel(const Target& gO, bool OnComplete, How... how)
    {
        for (const auto& tween : Running())
            if (gO && tween->targetObject == gO) tween->Cancel(OnComplete, how...);
    }
    static void Cancel(int id, bool OnComplete, CancelCondition condition = CancelCondition::AsIs);
    static void ForceCancel(const Target& gO) { Cancel(gO, false); }
    static void ForceCancelAll();
    static void Remove(int id);

private:
    static void Create();
    static SimpleTweenObject& Take(Target gO, SimpleTweenObject::STT kind, Point start, Point end,
                                   float time);
    static std::vector<std::shared_ptr<SimpleTweenObject>> Running();
    void Update() override;
};

} // namespace Rivak
