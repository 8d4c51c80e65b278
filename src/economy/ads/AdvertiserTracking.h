#pragma once

#include "engine/scene/Component.h"

#include <spdlog/spdlog.h>

// Where a phone that asks for a tracking permission would be asked, in the intro. A desktop has none.
class AutAdsIOS : public engine::Component {
public:
    void CheckAuthorization() {}
    void AuthorizationTrackingReceived(int /*status*/) {}
};

// Passes that permission on to the social network's ads, on such a phone.
struct FBAdSettingsNativeAccess {
    static void SetAdvertiserTrackingEnabled(bool enabled)
    {
        spdlog::info("Advertiser tracking enabled: {}", enabled);
        spdlog::warn("This method only works on real iOS device.");
    }
};
