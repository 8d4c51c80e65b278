/*
 * Steers a dialog's dimming and the back-key flag around the hooks of `Menu`. ShowPopUp and
 * ClosePopUp hand the dialog to the manager's transitions, while the dimming is switched on in
 * OnOpenEnd and off again in OnCloseStart.
 */
#include "shell/menu/PopUp.h"

#include "engine/ui/Box.h"
#include "engine/ui/Theme.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"

void PopUp::Initialize()
{
    Menu::Initialize();
    isPopUp = true;
}

void PopUp::OnOpenStart()
{
    Menu::OnOpenStart();
    // Comes after the base hook, so the dimming ends up hidden whatever the base did with it.
    HideDimming();
}

void PopUp::OnCloseStart()
{
    Menu::OnCloseStart();
    HideDimming();
}

void PopUp::OnOpenEnd()
{
    Menu::OnOpenEnd();
    if (!blackBackground) return;
    ui::Box& dimming = *blackBackground;
    dimming.SetActive(true);
    dimming.Animate({.duration = theme::quick, .realTime = true}, [&dimming](float t) { dimming.alpha = t; });
}

void PopUp::ShowPopUp(std::any, bool)
{
    UI_Manager::ENABLE_BACK_DEVICE = false;
    // Outside the main menu, table and story scenes this lookup gives null, and no opening is
    // requested.
    if (!uiManager) uiManager = Util::Get_UI_Manager();
    if (uiManager) uiManager->handleTransitions->Open(*this);
}

void PopUp::ClosePopUp()
{
    UI_Manager::ENABLE_BACK_DEVICE = true;
    if (uiManager) engine::Boundary::Run([this] { uiManager->handleTransitions->Close(*this); });
}

void PopUp::HideDimming()
{
    if (blackBackground) blackBackground->SetActive(false);
}
