/*
 * Keeps one banner view and the settings it is created from. InitializeAdmob has to come before
 * the first ShowBanner, which uses those settings; hiding keeps the view for reuse, and destroying
 * it lets new settings in.
 */
#include "economy/ads/Banner.h"

#include "economy/ads/HandleAds.h"
#include "state/User.h"

using platform::Ads;

void Banner::InitializeAdmob(std::string adUnitId, Ads::BannerSize size, Ads::BannerPosition position)
{
    if (bannerView) return;
    AD_UNIT_ID = std::move(adUnitId);
    AD_SIZE = size;
    AD_POSITION = position;
}

void Banner::ShowBanner()
{
    // HandleAds calls this on each fixed step, so without the flag every step would load another
    // ad.
    if (!HandleAds::UsesAdsService() || isOnScreen) return;
    isOnScreen = true;
    if (bannerView)
        bannerView->SetVisible(true);
    else
        bannerView = Ads::Get().CreateBanner(AD_UNIT_ID, AD_SIZE, AD_POSITION);
    LoadBanner();
}

void Banner::HideBanner()
{
    if (bannerView && std::exchange(isOnScreen, false)) bannerView->SetVisible(false);
}

void Banner::LoadBanner()
{
    if (bannerView && !User::FORCE_REMOVE_ADS) bannerView->LoadAd();
}

void Banner::DestroyBanner()
{
    isOnScreen = false;
    if (bannerView) std::exchange(bannerView, nullptr)->Destroy();
}
