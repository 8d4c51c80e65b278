#pragma once

#include "engine/scene/Component.h"
#include "platform/ads/Ads.h"

// The banner placement. Its view is made at the first showing, and every later showing loads a fresh ad.
class Banner : public engine::Component {
public:
    bool isOnScreen = false;

    void InitializeAdmob(std::string adUnitId, platform::Ads::BannerSize size,
                         platform::Ads::BannerPosition position);
    void ShowBanner();
    void HideBanner();
    void LoadBanner();
    void DestroyBanner();

private:
    std::unique_ptr<platform::BannerView> bannerView;
    std::string AD_UNIT_ID;
    platform::Ads::BannerSize AD_SIZE{};
    platform::Ads::BannerPosition AD_POSITION{};
};
