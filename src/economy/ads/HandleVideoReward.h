#pragma once

#include "economy/ads/VideoReward.h"
#include "engine/core/Event.h"

class UI_Manager;

// How a screen offers a rewarded video. The wait overlay is up from the request on; a failure or a skipped
// video closes it, while after an earned reward the requester does, once it has claimed the reward.
class HandleVideoReward : public engine::Component {
public:
    using EventUserEarnedVideoReward = engine::Event<const std::string&>;

    static inline engine::Ref<HandleVideoReward> instance;
    // Carries the reward type. A handler outlives a skipped video, so it must act on its own type only.
    static inline EventUserEarnedVideoReward OnEventUserEarnedVideoReward;

    // `typeReward` is one of the constants of `VideoReward`.
    void PrepareVideoReward(const std::string& typeReward);

private:
    void OnCreate() override;
    void OnFailed(const std::string& typeReward);
    void OnClosed(const std::string& typeReward);
    void OnEarned(const std::string& typeReward);
    void StopWatchingVideo();
    void CreatePopUpError();
    void DeferredClosePopUpLoading();

    engine::Ref<UI_Manager> uiManager;
};
