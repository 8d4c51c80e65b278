/*
 * Puts the wheel on a page and governs how the player can leave it. The payload's `showNavBar`
 * chooses between a back button with a video spin, and a close button that asks first with a plain
 * spin. Each way out goes through `Close`, which runs the payload's end action.
 */
#include "economy/wheel/PopUpWheel.h"

#include "backend/BCConfig.h"
#include "economy/wheel/Wheel.h"
#include "economy/widgets/GamePage.h"
#include "shell/UI_Manager.h"
#include "state/ConstantsApp.h"

namespace {

constexpr const char* exitDialog = "popExitWheel";

} // namespace

void PopUpWheel::Build(engine::Node& root)
{
    auto [menu, whole] = view::BarePopUp<PopUpWheel>(root);
    const view::Box page = view::GamePage(menu, whole, "TITLE_WHEEL");
    // The back button must lead to `Close` too, or the end action would not run.
    menu.navigationBar->RebindBack(menu, &PopUpWheel::Close);
    menu.buttonClose =
        ui::IconButton(menu.navigationBar->accessories, "btCloseWheel", "Icons/close", theme::quietButton)
            .OnClick(menu, &PopUpWheel::PressCloseButton);
    menu.wheel = Wheel::Build(page, whole);
}

void PopUpWheel::CorrectionCanvasScaler()
{
    constexpr float tabletRatio = 0.64f;
    // A ratio of 0.75 takes the first branch, and 0.5625 the second.
    if (ConstantsApp::RATIO_SCREEN_PORTRAIT > tabletRatio)
        SetCanvasMatch(0.32f);
    else
        MatchWideScreen(0.5f);
}

void PopUpWheel::OnStart()
{
    if (const auto* data = Payload<DataPopUpWheel>()) dataPopUP = *data;
    // The payload is copied before this check, so that closing early still runs its end action.
    if (!BCConfig::Available() || !Wheel::HasUsableResult()) return Close();

    navigationBar->backButton->SetActive(dataPopUP.showNavBar);
    buttonClose->SetActive(!dataPopUP.showNavBar);
    wheel->IsVideoReward(dataPopUP.showNavBar);
    // Once the wheel turns, back is blocked; the page then closes when the win animation ends.
    Wheel::OnStartRotate.Add(this, [this] { navigationBar->backButton->interactable = false; });
    Wheel::OnEndAnimationWin.Add(this, &PopUpWheel::Close);
}

void PopUpWheel::PressCloseButton()
{
    CreatePopUpGeneric({Tr("ATTENTION"), Tr("TEXT_ALERT_POP_UP_WHEEL"), Tr("STAY"), Tr("QUIT"), nullptr,
                        engine::Bind(this, &PopUpWheel::Close)},
                       exitDialog);
}

void PopUpWheel::Close()
{
    uiManager->ClosePopUp(exitDialog);
    // The action is taken out before it is called, so a second `Close` does not run it again.
    if (const auto endAction = std::exchange(dataPopUP.endAction, nullptr)) endAction(true);
    ClosePopUp();
}
