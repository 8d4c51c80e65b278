/*
 * Turns the next tournament's data into an offer and the player's answer into a request.
 * HandleDataRuntime copies the data, works out the case from the last result and the two tiers,
 * and then shows either a single join button or a choice with a fee. Accepting checks the balances
 * first and may go through the region pop-up before Subscribe runs.
 */
#include "online/tournament/PopUpSubscribeTorneo.h"

#include "engine/text/Utf8.h"
#include "online/tournament/PopUpChoiceRegion.h"
#include "online/tournament/TierLook.h"
#include "online/tournament/TrophyScene.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "shell/widgets/BarCoins.h"
#include "state/ConstantsApp.h"
#include "state/User.h"
#include "state/config/ConfigTorneo.h"
#include "state/payloads/OnlinePayloads.h"

using enum PopUpSubscribeTorneo::TYPE_SUB;

// Sorts by the next tier first, then by result and old tier. A win that leads from regional to
// national gives R_N_WON, and a loss that leads from national to regional gives N_R_LOST. What no
// branch matches ends as P_R_WON, as does a win with regional next.
PopUpSubscribeTorneo::TYPE_SUB PopUpSubscribeTorneo::DefineCase(bool won, const std::string& next,
                                                                const std::optional<std::string>& current)
{
    // An unknown old tier counts as regional: a loss with regional next then gives R_P_LOST.
    const std::string from = current.value_or(ConstantsApp::T_REGIONALE);
    const bool fromRegional = from == ConstantsApp::T_REGIONALE;
    const bool fromNational = from == ConstantsApp::T_NAZIONALE;
    if (next == ConstantsApp::T_NAZIONALE) {
        // A loss with national next lands here too, whatever the old tier was.
        if (!won || fromRegional) return R_N_WON;
        if (fromNational) return N_N_WON;
    } else if (!won && next == ConstantsApp::T_REGIONALE) {
        if (fromRegional) return R_P_LOST;
        if (fromNational) return N_R_LOST;
    } else if (!won && next == ConstantsApp::T_PRINCIPIANTI) {
        return P_P_LOST;
    }
    return P_R_WON;
}

void PopUpSubscribeTorneo::HandleDataRuntime()
{
    // Terms() dereferences the configs unchecked, so nothing below may run without them.
    if (!User::dataGetNextTorneo || !User::dataGetNextTorneo->nextTorneoConfigs) return ClosePopUp();
    data = *User::dataGetNextTorneo;
    User::OnUpdateDataUser.Add(this, &PopUpSubscribeTorneo::UpdateUserData);
    UpdateUserData();

    const std::string& next = Terms().tournamentCode;
    std::optional<std::string> current;
    if (User::dataTorneoAttributes) current = ConfigTorneo::CodeOf(User::dataTorneoAttributes->type);
    typeSub = DefineCase(data.won, next, current);

    SubscribeTorneo::Build(GO_ContainerAnim, next).Initialize(ConfigTorneo::NameOf(next));
    imgTrophy->sprite = engine::LoadSprite(TierLook::Of(next).Trophy());
    gemsPrize->SetText(Util::ConvertCoinsIntToString(Terms().gemsReward));
    torneoPrize->SetText("+1");

    GO_ButtonAutoSubscribe->SetActive(data.autoSubscribe);
    GO_ContainerChoice->SetActive(!data.autoSubscribe);
    containerFee->SetActive(!data.autoSubscribe);
    if (data.autoSubscribe)
        ShowAutomaticOffer();
    else
        ShowChoice();
}

void PopUpSubscribeTorneo::UpdateUserData()
{
    coinsBar->SetTextCoins(USER_COINS::BALANCE);
    gemsBar->SetTextCoins(USER_GEMS::BALANCE);
}

void PopUpSubscribeTorneo::ShowAutomaticOffer()
{
    if (typeSub == N_N_WON) {
        title->SetText(Tr("TITLE_WON_AUTOSUBSCRIBE_TOP"));
        textFooter->SetText(Tr("FOOTER_WON_AUTOSUBSCRIBE_TOP"));
    } else if (typeSub == P_P_LOST) {
        title->SetText(Tr("HEADER_LOST_BOTTOM_TORNEO_AUTOSUBSCRIBE"));
    }
}

void PopUpSubscribeTorneo::ShowChoice()
{
    labelFee->SetText(
        Tr("REGISTRATION_PRICE", {{"[%coins]", Util::ConvertCoinsIntToString(Terms().coinsEntryFee)}}));
    const auto show = [this](const char* titleKey, const char* footerKey) {
        title->SetText(Tr(titleKey));
        textFooter->SetText(Tr(footerKey, {{"[%nameTorneo]", engine::Utf8::ToUpper(Terms().nameTorneo)}}));
    };
    switch (typeSub) {
    case P_R_WON: return show("TITLE_WON_SUBSCRIBE", "FOOTER_WON_SUBSCRIBE");
    case R_N_WON: return show("TITLE_WON_SUBSCRIBE_TOP_TORNEO", "FOOTER_WON_SUBSCRIBE_TOP_TORNEO");
    case R_P_LOST: return show("TITLE_LOST_SUBSCRIBE", "FOOTER_LOST_SUBSCRIBE");
    case N_R_LOST:
        textBtRefuse->SetText(ConfigTorneo::NameOf(ConstantsApp::T_PRINCIPIANTI));
        return show("TITLE_LOST_SUBSCRIBE_TOP_TORNEO", "FOOTER_LOST_SUBSCRIBE_TOP_TORNEO");
    // No texts for these two: the title from Build stays and the footer is left alone.
    case P_P_LOST:
    case N_N_WON: return;
    }
}

void PopUpSubscribeTorneo::PressButtonAccept()
{
    if (LacksCoins() || LacksGems()) return HandleError(INSUFFICIENT_FUNDS);
    // Only P_R_WON with no region in the data needs the region pop-up first; the request then
    // waits for OnChooseRegion.
    if (typeSub != P_R_WON || !data.regione.empty()) return Subscribe(false);
    PopUpChoiceRegion::OnChooseRegion.Add(this, &PopUpSubscribeTorneo::OnChooseRegion);
    uiManager->CreatePopUpChoiceRegion("PopUpChoiceRegion");
}

void PopUpSubscribeTorneo::OnChooseRegion(const std::string& region)
{
    // The event is static and outlives this pop-up, so the listener goes as soon as it has its
    // answer.
    PopUpChoiceRegion::OnChooseRegion.RemoveAll(this);
    Subscribe(false, region);
}

// A shortage leaves the offer open, so that the player can come back from the store.
void PopUpSubscribeTorneo::HandleError(const std::string& error)
{
    if (error != INSUFFICIENT_FUNDS) return PopUpTorneo::HandleError(error);
    // If the backend reports the shortage while the local balances suffice, both flags are false
    // and the pop-up names coins.
    uiManager->CreatePopUpNoCoinsTorneo({LacksCoins(), LacksGems(), Terms().nameTorneo},
                                        "PopUpNoCoinsTorneo");
}

bool PopUpSubscribeTorneo::LacksCoins() const
{
    // A balance equal to the fee is enough: 500 against 500 passes, 499 doesn't.
    return USER_COINS::BALANCE < Terms().coinsEntryFee;
}

bool PopUpSubscribeTorneo::LacksGems() const
{
    return USER_GEMS::BALANCE < Terms().gemsEntryFee;
}
