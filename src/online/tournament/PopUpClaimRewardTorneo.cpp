/*
 * Runs the winner's pop-up as a chain of timed steps: the payload fills in the prize, the trophy
 * scene follows after the payload's delay, then the claim button, and a press on it starts the
 * showers. Once those have had their time, the player is either enrolled by a refusal or asked
 * about the next tournament. Without a payload the chain doesn't start.
 */
#include "online/tournament/PopUpClaimRewardTorneo.h"

#include "online/tournament/TierLook.h"
#include "online/tournament/TrophyScene.h"
#include "shell/Util.h"
#include "state/User.h"

namespace {

constexpr float fanfareLead = 0.3f; // the music starts just before the trophy comes
constexpr float buttonDelay = 2.5f;
constexpr float waterfallTime = 3.2f;
constexpr float waterfallVolume = 0.2f;

} // namespace

void PopUpClaimRewardTorneo::HandleDataRuntime()
{
    const auto* payload = Payload<DataPopUpClaimRewardTorneo>();
    if (!payload) return;
    data = *payload;
    coinsText->SetText(Util::ConvertCoinsIntToString(data.coins));
    gemsText->SetText(Util::ConvertCoinsIntToString(data.gems));
    Invoke(&PopUpClaimRewardTorneo::ActiveGO_AnimWin, data.delay);
    // A delay of 2 starts the music at 1.7; below 0.3 the difference would be negative, so it is
    // held at zero.
    PlaySound("Audio/winTorneo", std::max(0.f, data.delay - fanfareLead), 1);
}

void PopUpClaimRewardTorneo::ActiveGO_AnimWin()
{
    trophyText->SetText("+1");
    imgTrofeo->sprite = engine::LoadSprite(TierLook::Of(data.typeTorneo).Trophy());
    ClaimTorneo::Build(GO_ContainerAnimWin, data.typeTorneo).Initialize(data.nameTorneo, data.pos);
    Invoke(&PopUpClaimRewardTorneo::ActiveButtonClaim, buttonDelay);
}

void PopUpClaimRewardTorneo::ActiveButtonClaim()
{
    GO_ButtonClaim->SetActive(true);
}

// The backend pays with the next subscription; until then the prize is only added for display.
void PopUpClaimRewardTorneo::PressBtClaim()
{
    // Hidden before the balances grow, so that a second press can't add the prize again.
    GO_ButtonClaim->SetActive(false);
    GO_WaterfallCoins->SetActive(true);
    GO_WaterfallGems->SetActive(true);
    USER_COINS::BALANCE += data.coins;
    USER_GEMS::BALANCE += data.gems;
    PlaySound("Audio/claimRewardTorneo", 0, waterfallVolume);
    Invoke(&PopUpClaimRewardTorneo::CreatePopUpSubscribeTorneo, waterfallTime);
}

void PopUpClaimRewardTorneo::CreatePopUpSubscribeTorneo()
{
    if (User::dataTorneoAttributes && User::dataTorneoAttributes->hide)
        Autosubscribe();
    else
        OfferNextTournament();
}
