/*
 * Holds at most one rewarded video, with the name it was asked for under; the caller loads, waits
 * for HandleAds to hear of the load, then shows, since Show does nothing without an ad that is
 * ready.
 */
#pragma once

#include "engine/scene/Component.h"
#include "platform/ads/Ads.h"

// The placement of rewarded videos. Each load replaces the ad before it.
class VideoReward : public engine::Component {
public:
    static constexpr const char* WHEEL_GAME = "Reward_Wheel";
    static constexpr const char* ARM_GAME = "Arm";
    static constexpr const char* STORY = "Story";
    static constexpr const char* DROP_COINS_GAME = "Drop_Coins";
    static constexpr const char* DOUBLE_PRIZE = "doublePrize";

    void LoadVideoReward(const std::string& rewardType);
    void Show();
    void DestroyVideoReward();

private:
    void OnLoaded(std::shared_ptr<platform::FullScreenAd> ad);

    std::string typeReward;
    std::shared_ptr<platform::FullScreenAd> rewardedAd;
};
