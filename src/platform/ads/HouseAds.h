#pragma once

#include "platform/ads/Ads.h"

namespace platform {

// The desktop's ads: the game's own cards about its features, labelled as such. Nothing leaves the machine.
class HouseAds : public Ads {
public:
    static constexpr float RewardedLength = 5; // seconds

    void Initialize(std::function<void()> onReady) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unit, BannerSize, BannerPosition) override;
    void LoadInterstitial(const std::string& unit, Loaded onLoaded) override { Load(unit, false, onLoaded); }
    void LoadRewarded(const std::string& unit, Loaded onLoaded) override { Load(unit, true, onLoaded); }

private:
    void Load(const std::string& unit, bool rewarded, const Loaded& onLoaded);

    std::size_t nextCard = 0;
};

} // namespace platform
