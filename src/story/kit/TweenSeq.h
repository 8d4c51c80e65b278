#pragma once

#include "engine/core/Object.h"
#include "story/kit/SimpleTween.h"

#include <functional>
#include <vector>

namespace Rivak {

// Something that takes time, and calls `done` at its end.
using TweenStep = std::function<void(Action done)>;

// Runs steps one after the other. It stops when it is destroyed.
class TweenSeq : public engine::Object {
public:
    bool IsComplete = false;

    // Gives the handle that `Remove` takes.
    int Add(TweenStep step);
    void Remove(int handle);
    void Clear() { seqL.clear(); }
    void OnComplete(Action callBack) { complCallBack.push_back(std::move(callBack)); }
    void Start() { Begin(false); }
    // At least one step must take time.
    void StartCycle() { Begin(true); }
    void Break();

private:
    void Begin(bool cycled);
    void RunFrom(std::size_t index, bool cycled);

    std::vector<std::pair<int, TweenStep>> seqL;
    std::vector<Action> complCallBack;
    int lastHandle = 0;
    bool breakSeq = false;
};

// Starts steps all at once, and tells when the last has ended.
class ParallelTween {
public:
    void Add(TweenStep step) { seqL.push_back(std::move(step)); }
    void Start(const Action& completeAction) const;

private:
    std::vector<TweenStep> seqL;
};

// Runs sequences side by side, and tells when all are complete.
class TweenSeqGruop {
public:
    void Add(engine::Ref<TweenSeq> sequence);
    void OnComplete(Action callBack) { complCallBack = std::move(callBack); }
    void Start() const { tSqL.Start(complCallBack); }

private:
    ParallelTween tSqL;
    Action complCallBack;
};

} // namespace Rivak
