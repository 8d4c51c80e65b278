/*
 * Shows a lost tournament: the payload sets a delay, after which the tier's scene is built into an
 * empty container. Both buttons share one handler, which enrols a beginner at once and hands the
 * others to the pop-up with the next offer.
 */
#include "online/tournament/PopUpLostTorneo.h"

#include "online/tournament/TrophyScene.h"
#include "shell/view/Scaffold.h"
#include "state/ConstantsApp.h"

namespace {

constexpr float notchDrop = 10;

} // namespace

void PopUpLostTorneo::Build(engine::Node& root)
{
    auto [menu, whole] = view::BarePopUp<PopUpLostTorneo>(root);
    const auto page = view::Page(whole);
    menu.btClose = ui::IconButton(ui::Row(page).Justify(ui::Justify::End), "btClose", "Icons/close")
                       .OnClick(menu, &PopUpLostTorneo::PressBtContinue);
    menu.GO_ContainerAnim = ui::Stack(page).Grow();
    menu.btContinue = ui::TextButton(page, "btContinue", theme::primaryButton, Tr("NEW_TOURNAMENT_REG"))
                          .Margin(0, theme::gapSmall)
                          .OnClick(menu, &PopUpLostTorneo::PressBtContinue);
}

void PopUpLostTorneo::SettingsIphoneNotch()
{
    GO_ContainerAnim->GetNode().SetOffset({0, -notchDrop});
}

void PopUpLostTorneo::HandleDataRuntime()
{
    const auto* payload = Payload<DataPopUpLostTorneo>();
    // Without a payload no scene is scheduled, but the buttons are already wired by Build and
    // still lead on.
    if (!payload) return;
    data = *payload;
    Invoke(&PopUpLostTorneo::ActiveGO_Anim, data.delay);
}

void PopUpLostTorneo::ActiveGO_Anim()
{
    PlaySound("Audio/lostTorneo", 0, 0);
    LostTorneo::Build(GO_ContainerAnim, data.typeTorneo).Initialize(data.nameTorneo, data.pos);
}

// A beginner has nothing to choose: there is no lower tier, and no fee.
void PopUpLostTorneo::PressBtContinue()
{
    // Both are switched off, as either one would start a second request or a second offer.
    btContinue->interactable = btClose->interactable = false;
    if (data.typeTorneo == ConstantsApp::T_PRINCIPIANTI)
        Autosubscribe();
    else
        OfferNextTournament();
}
