/*
 * Loads one rewarded video at a time, shows it, and passes its events on to HandleAds. A load
 * drops the ad held before and asks the ads service for a new one, which comes back through
 * OnLoaded. From then on HandleAds hears of opening, failure to show, closing and reward, each
 * with the placement's name as the argument.
 */
#include "economy/ads/VideoReward.h"

#include "BuildSettings.h"
#include "economy/ads/HandleAds.h"

namespace {

const char* UnitOf(std::string_view rewardType)
{
    if (rewardType == VideoReward::WHEEL_GAME) return BuildSettings::AdUnitWheel;
    if (rewardType == VideoReward::STORY) return BuildSettings::AdUnitStory;
    if (rewardType == VideoReward::DROP_COINS_GAME) return BuildSettings::AdUnitCoinDrop;
    if (rewardType == VideoReward::DOUBLE_PRIZE) return BuildSettings::AdUnitDoublePrize;
    return "";
}

} // namespace

void VideoReward::LoadVideoReward(const std::string& rewardType)
{
    if (!HandleAds::UsesAdsService()) return;
    typeReward = rewardType;
    DestroyVideoReward();
    platform::Ads::Get().LoadRewarded(UnitOf(rewardType), engine::Bind(this, &VideoReward::OnLoaded));
}

void VideoReward::OnLoaded(std::shared_ptr<platform::FullScreenAd> ad)
{
    const auto report = [this](void (HandleAds::*callback)(const std::string&)) {
        return [this, callback] {
            // A copy of the name goes out, so a callback that starts another load does not change
            // the string it is reading.
            if (HandleAds::instance) (*HandleAds::instance.*callback)(std::string(typeReward));
        };
    };
    if (!ad) return report(&HandleAds::OnFailedLoadVideoReward)();

    DestroyVideoReward(); // of two loads under way, the first may be on the screen by now
    rewardedAd = std::move(ad);
    rewardedAd->OnOpened.Add(this, report(&HandleAds::OnOpenVideoReward));
    rewardedAd->OnFailedToShow.Add(this, report(&HandleAds::OnFailedShowVideoReward));
    rewardedAd->OnClosed.Add(this, report(&HandleAds::OnCloseVideoReward));
    rewardedAd->OnEarned.Add(this, report(&HandleAds::OnUserEarnedVideoReward));
    report (&HandleAds::OnLoadVideoReward)();
}

void VideoReward::Show()
{
    if (rewardedAd && rewardedAd->CanShow()) rewardedAd->Show();
}

void VideoReward::DestroyVideoReward()
{
    // The field is emptied first, while the local reference keeps the ad alive until its handlers
    // are off and it is destroyed. A second call finds null and does nothing.
    const auto ad = std::exchange(rewardedAd, nullptr);
    if (!ad) return;
    for (auto* event : {&ad->OnOpened, &ad->OnFailedToShow, &ad->OnClosed, &ad->OnEarned})
        event->RemoveAll(this);
    ad->Destroy();
}
