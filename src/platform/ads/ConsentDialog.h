#pragma once

#include "platform/ads/Consent.h"

namespace platform {

// The desktop's consent form: one question, whose answer is kept in the settings.
class ConsentDialog : public Consent {
public:
    static constexpr const char* AnswerKey = "adsConsent"; // 1 for yes, 0 for no

    void Update(bool underAgeOfConsent, Done onDone) override;
    void ShowFormIfRequired(Done onDone) override;
    void ShowPrivacyOptionsForm(Done onDone) override;
    bool CanRequestAds() const override;
    bool ArePrivacyOptionsRequired() const override { return !underAge; }

private:
    bool underAge = false; // such a player cannot consent, and is not asked
};

} // namespace platform
