/*
 * Asks one yes-or-no question and stores the answer under a single settings key. `Update` comes
 * before `ShowFormIfRequired`, because the age it records helps decide whether the form opens or
 * the caller just gets a posted answer.
 */
#include "platform/ads/ConsentDialog.h"

#include "engine/core/MainThread.h"
#include "engine/storage/Settings.h"
#include "platform/device/SystemUi.h"

namespace platform {

void ConsentDialog::Update(bool underAgeOfConsent, Done onDone)
{
    underAge = underAgeOfConsent;
    engine::MainThread::Post([onDone] { onDone({}); });
}

void ConsentDialog::ShowFormIfRequired(Done onDone)
{
    if (CanRequestAds())
        engine::MainThread::Post([onDone] { onDone({}); });
    else
        ShowPrivacyOptionsForm(std::move(onDone));
}

void ConsentDialog::ShowPrivacyOptionsForm(Done onDone)
{
    const SystemUi::Dialog dialog("consentForm", {"La tua privacy", "Your privacy"},
                                  {"Il gioco mostra annunci. Possono essere scelti in base a come giochi? "
                                   "Puoi cambiare idea dalla pagina delle informazioni.",
                                   "The game shows ads. May they be chosen to suit the way you play? You can "
                                   "change your mind on the information page."});
    // Makes one handler for each button. The setting is written before `onDone` runs, so
    // `CanRequestAds` is already true when the caller continues.
    const auto answer = [onDone](bool consents) {
        return [onDone, consents] {
            engine::Settings::SetInt(AnswerKey, consents);
            onDone({});
        };
    };
    dialog.AddAnswer("btConsentNo", theme::secondaryButton, {"No, grazie", "No, thanks"}, answer(false));
    dialog.AddAnswer("btConsentYes", theme::secondaryButton, {"Acconsento", "I agree"}, answer(true));
}

bool ConsentDialog::CanRequestAds() const
{
    // Only the presence of an answer counts: a stored 0 passes too, since the question is how ads
    // are chosen, not whether they appear.
    return underAge || engine::Settings::Has(AnswerKey);
}

} // namespace platform
