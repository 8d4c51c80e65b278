/*
 * Answers the presses on a bar's back and menu buttons, and guards them with a short lock. A press
 * disables its button and schedules a deferred call that enables it again after `lockTime`;
 * enabling the bar does the same to both buttons at once. The helpers skip a button that is
 * absent, so bars with one button share this code.
 */
#include "shell/widgets/NavigationBar.h"

#include "cardgame/table/CCardInput.h"
#include "economy/ads/HandleAds.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "state/ConstantsApp.h"

using engine::Ref;

namespace {

constexpr float lockTime = 0.4f;

void SetInteractable(const Ref<ui::Button>& button, bool value)
{
    if (button) button->interactable = value;
}

void Show(const Ref<ui::Button>& button, bool state)
{
    if (button) button->SetActive(state);
    SetInteractable(button, state);
}

} // namespace

void NavigationBar::OnEnable()
{
    InteractableAllbutton(false);
    Invoke(&NavigationBar::EnableButtons, lockTime);
}

void NavigationBar::OnStart()
{
    uiRoot = Util::Get_UI_Manager();
}

void NavigationBar::ShowBackButton(bool state)
{
    Show(backButton, state);
}

void NavigationBar::ShowMenuButton(bool state)
{
    Show(menuButton, state);
}

void NavigationBar::InteractableAllbutton(bool value)
{
    SetInteractable(backButton, value);
    SetInteractable(menuButton, value);
}

void NavigationBar::PressBtBack()
{
    // A press during a menu transition is dropped, not queued.
    if (!uiRoot->handleTransitions->transitioning) GoBack();
}

void NavigationBar::PressBtBackFromMultiplayerMenu()
{
    // The current menu is set first, so that it is in place when `GoBack` calls `PressBackButton`.
    uiRoot->currentMenu = UI_Manager::ScreenOf(uiRoot->GO_MultiplayerMenu);
    GoBack();
}

void NavigationBar::PressBtBackFromChoiceStoryMenu()
{
    uiRoot->currentMenu = UI_Manager::ScreenOf(uiRoot->GO_StoryChoiceMenu);
    GoBack();
}

void NavigationBar::PressBtMenu()
{
    SetInteractable(menuButton, false);
    Invoke(&NavigationBar::DeferredEnableMenuButton, lockTime);

    // Without a UI manager or a burger menu the press does nothing beyond the lock.
    const Ref<Menu> burger = uiRoot ? UI_Manager::ScreenOf(uiRoot->GO_BurgerMenu) : nullptr;
    if (!burger) return;
    ManagerTransitionsMenu& transitions = *uiRoot->handleTransitions;
    const std::string& scene = engine::Scenes::ActiveName();
    // At the table this button just opens the menu; in other scenes a second press closes it.
    if (scene == ConstantsApp::TABLE_SCENE) {
        // The burger menu's own close button gives the cards and the banner back.
        CCardInput::ENABLE_INPUT_GENERAL = false;
        HandleAds::SHOW_BANNER = false;
        transitions.Open(*burger);
    } else if (burger->isOpenMenu) {
        transitions.Close(*burger);
    } else {
        // The menu to return to is remembered in the main scene alone; elsewhere it is cleared.
        burger->lastMenu = scene == ConstantsApp::MAIN_MENU_SCENE ? uiRoot->currentMenu : nullptr;
        transitions.Open(*burger);
    }
}

void NavigationBar::GoBack()
{
    uiRoot->PressBackButton();
    SetInteractable(backButton, false);
    // If the bar is disabled first, `OnDisable` cancels this call, and the next `OnEnable` frees
    // both buttons after its own lock.
    Invoke(&NavigationBar::DeferredEnableBackButton, lockTime);
}

void NavigationBar::DeferredEnableBackButton()
{
    SetInteractable(backButton, true);
}

void NavigationBar::DeferredEnableMenuButton()
{
    SetInteractable(menuButton, true);
}
