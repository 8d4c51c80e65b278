#pragma once

#include "engine/scene/Component.h"
#include "platform/ads/Ads.h"

class HandleAds;

// The placement of the start-up and the end-of-game interstitial: idle, loading, loaded, open, and idle
// again.
class Interstitial : public engine::Component {
public:
    static inline bool opened = false;

    engine::Ref<HandleAds> handleAds;
    bool isLoaded = false;
    bool isLoading = false;

    // Ignored while an ad is loaded or loading.
    void LoadInterstitial(bool isSplash);
    void ShowInterstitial();
    void DestroyInterstitial();

private:
    void OnApplicationFocus(bool focus) override;
    void OnLoaded(std::shared_ptr<platform::FullScreenAd> ad);
    void OnOpened();
    void OnClosed();
    engine::Routine ShowAgain();

    static inline bool fromFocus = true; // the focus was lost while an interstitial was open
    static inline std::int64_t timeStampExit = 0;
    std::shared_ptr<platform::FullScreenAd> interstitial;
};
