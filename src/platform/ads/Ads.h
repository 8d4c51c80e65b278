#pragma once

#include "engine/core/Current.h"
#include "engine/core/Event.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

// A strip at the edge of the screen, shown from its creation.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void LoadAd() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void Destroy() = 0;
};

// A loaded interstitial or rewarded video, good for one showing.
class FullScreenAd {
public:
    engine::Event<> OnOpened, OnClosed, OnFailedToShow;
    engine::Event<> OnEarned; // rewarded videos only

    virtual ~FullScreenAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
    // Takes it off the screen without an event.
    virtual void Destroy() = 0;
};

// The ads service. Every answer comes on a later frame.
class Ads : public engine::Current<Ads> {
public:
    static constexpr float BannerHeight = 50; // points

    enum class BannerSize { FullWidthAdaptive };
    enum class BannerPosition { Top, Bottom };
    // Null when there is no ad.
    using Loaded = std::function<void(std::shared_ptr<FullScreenAd>)>;

    // What the game tells the networks behind the service.
    std::map<std::string, bool> metadata;
    bool muted = false;

    virtual ~Ads() = default;

    virtual void Initialize(std::function<void()> onReady) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unit, BannerSize, BannerPosition) = 0;
    virtual void LoadInterstitial(const std::string& unit, Loaded onLoaded) = 0;
    virtual void LoadRewarded(const std::string& unit, Loaded onLoaded) = 0;
};

} // namespace platform
