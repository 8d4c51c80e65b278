/*
 * Gives the economy tests their base class and an ads service they can steer. ScriptedAds answers
 * a load with an ad that the test reaches through `latest`, and the test raises that ad's events
 * itself. Economy reads balances from static user state, which FetchBalances refreshes first and
 * Shown takes as it stands.
 */
#pragma once

#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "engine/core/MainThread.h"
#include "platform/ads/Ads.h"
#include "screens/ScreensFixture.h"
#include "state/User.h"

// An ads service whose ads do only what the test says.
class ScriptedAds : public platform::Ads {
public:
    struct Ad : platform::FullScreenAd {
        bool shown = false;
        bool CanShow() const override { return !shown; }
        void Show() override { shown = true; }
        void Destroy() override {}
    };
    struct Strip : platform::BannerView {
        void LoadAd() override {}
        void SetVisible(bool) override {}
        void Destroy() override {}
    };

    bool hasFill = true;
    // The ad of the last load, rewarded or not, and null when there was no fill. Sharing it lets a
    // test raise its events after the game has dropped it.
    std::shared_ptr<Ad> latest;

    void Initialize(std::function<void()> onReady) override { engine::MainThread::Post(onReady); }
    std::unique_ptr<platform::BannerView> CreateBanner(const std::string&, BannerSize,
                                                       BannerPosition) override
    {
        return std::make_unique<Strip>();
    }
    void LoadRewarded(const std::string& unit, Loaded onLoaded) override { LoadInterstitial(unit, onLoaded); }
    void LoadInterstitial(const std::string&, Loaded onLoaded) override
    {
        latest = hasFill ? std::make_shared<Ad>() : nullptr;
        // The answer is posted, so onLoaded does not run inside the load call. The ad is captured
        // by value, and a later load cannot change what this answer carries.
        engine::MainThread::Post([onLoaded, ad = latest] { onLoaded(ad); });
    }
};

class Economy : public ScreensFixture {
protected:
    using Balances = std::map<std::string, int>;

    static Balances Shown()
    {
        return {{"coins", USER_COINS::BALANCE}, {"gems", USER_GEMS::BALANCE}, {"hearts", User::HEARTS}};
    }

    Balances FetchBalances()
    {
        BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO);
        game->Wait(0.2);
        return Shown();
    }
};
