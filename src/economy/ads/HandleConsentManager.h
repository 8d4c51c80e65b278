#pragma once

#include "engine/scene/Component.h"

// Asks for the player's consent where it is due, and then starts the ads whatever the answer: it only decides
// what the ads service may personalise.
class HandleConsentManager : public engine::Component {
public:
    static constexpr const char* DefaultDateConsent = "1705363260";

    static inline engine::Ref<HandleConsentManager> instance;
    static inline std::string DATE_CONSENT =
        DefaultDateConsent;                         // seconds since 1970; nobody is asked before it
    static inline bool enableButtonConsent = false; // the information screen offers the form again

    void CheckConsent(std::string_view dateString);
    // Whether that date has come. One that is no number stands for the default.
    static bool CheckDate(std::string_view dateString);
    void HandleAdsInitialize();

private:
    void OnCreate() override;
    void OnConsentInfoUpdated(const std::string& error);
    void OnFormDismissed(const std::string& error);
    void DeferredCheckSplashInterstitial();
};
