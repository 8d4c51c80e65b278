/*
 * Steps are chained by callbacks: each one receives a continuation that starts its successor, and
 * the completion callbacks run after the last.
 */
#include "story/kit/TweenSeq.h"

#include <memory>

namespace Rivak {

int TweenSeq::Add(TweenStep step)
{
    return seqL.emplace_back(++lastHandle, std::move(step)).first;
}

void TweenSeq::Remove(int handle)
{
    std::erase_if(seqL, [handle](const auto& entry) { return entry.first == handle; });
}

void TweenSeq::Break()
{
    // A step still under way holds a continuation; this flag makes it return without reporting
    // completion.
    breakSeq = true;
    Clear();
    complCallBack.clear();
}

void TweenSeq::Begin(bool cycled)
{
    breakSeq = IsComplete = false;
    RunFrom(0, cycled);
}

void TweenSeq::RunFrom(std::size_t index, bool cycled)
{
    if (breakSeq) return;
    if (cycled && index >= seqL.size()) index = 0;
    if (index < seqL.size()) {
        // Copied out, because a step may change the list while it runs and so destroy its own
        // entry.
        const TweenStep step = seqL[index].second;
        return step(engine::Bind(this, [=, this] { RunFrom(index + 1, cycled); }));
    }
    IsComplete = true;
    for (const Action& callBack : std::vector(complCallBack)) callBack();
}

void ParallelTween::Start(const Action& completeAction) const
{
    // One more than the steps, so that an empty list completes too.
    const Action done = [left = std::make_shared<std::size_t>(seqL.size() + 1), completeAction] {
        // With two steps the count starts at 3; their two calls and the final one below bring it
        // to 0.
        if (--*left == 0 && completeAction) completeAction();
    };
    for (const TweenStep& step : std::vector(seqL)) step(done);
    done();
}

void TweenSeqGruop::Add(engine::Ref<TweenSeq> sequence)
{
    tSqL.Add([sequence](Action done) {
        sequence->OnComplete(std::move(done));
        sequence->Start();
    });
}

} // namespace Rivak
