#pragma once

#include "engine/core/Current.h"

#include <functional>
#include <string>

namespace platform {

// Asks the player whether ads may be personalised. Every answer comes on a later frame.
class Consent : public engine::Current<Consent> {
public:
    // The error is empty when there was none.
    using Done = std::function<void(const std::string& error)>;

    virtual ~Consent() = default;

    virtual void Update(bool underAgeOfConsent, Done onDone) = 0;
    virtual void ShowFormIfRequired(Done onDone) = 0;
    // Lets the player change the answer.
    virtual void ShowPrivacyOptionsForm(Done onDone) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool ArePrivacyOptionsRequired() const = 0;
};

} // namespace platform
