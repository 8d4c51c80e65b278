/*
 * Decides which rows the side menu offers and takes the player from it to other screens. OnEnable
 * sets the rows anew at each opening, from the active scene and the screens that UI_Manager holds.
 * Several handlers share LeaveFor, which does nothing during a transition or for a screen that
 * isn't there, while closing also restores the state of the scene beneath.
 */
#include "screens/home/BurgerMenu.h"

#include "BuildSettings.h"
#include "cardgame/table/CCardInput.h"
#include "economy/ads/HandleAds.h"
#include "engine/scene/Scenes.h"
#include "platform/device/Device.h"
#include "screens/home/HomeMenu.h"
#include "screens/options/OptionsMenu.h"
#include "shell/UI_Manager.h"
#include "state/ConstantsApp.h"

namespace {

bool InScene(std::string_view name)
{
    return engine::Scenes::ActiveName() == name;
}

} // namespace

void BurgerMenu::OnEnable()
{
    // Home has its own buttons for the options and the tournaments.
    const bool inMain = InScene(ConstantsApp::MAIN_MENU_SCENE);
    GO_Options->SetActive(!inMain);
    GO_Leaderboards->SetActive(!inMain && uiManager->GO_LeaderboardsTorneoMenu);
    GO_MiniGames->SetActive(!InScene(ConstantsApp::TABLE_SCENE) && uiManager->GO_MiniGamesMenu);
    // Quitting is offered only while home is open, so a scene without a home menu has no such row.
    GO_Exit->SetActive(uiManager->homeMenu && uiManager->homeMenu->isOpenMenu);
}

void BurgerMenu::PressBtClose()
{
    // In the story scene a running transition doesn't hold up closing.
    if (IsTransitioning() && !InScene(ConstantsApp::STORY_MODE_SCENE)) return;
    if (InScene(ConstantsApp::TABLE_SCENE)) {
        // The card input and the banner come back on when the menu is closed at the table, not
        // when another screen replaces it.
        CCardInput::ENABLE_INPUT_GENERAL = true;
        HandleAds::SHOW_BANNER = true;
    }
    uiManager->handleTransitions->Close(*this);
    if (InScene(ConstantsApp::MAIN_MENU_SCENE)) uiManager->currentMenu = uiManager->homeMenu;
}

void BurgerMenu::LeaveFor(const engine::Ref<engine::Node>& screenHolder, WayBack wayBack)
{
    const engine::Ref<Menu> screen = UI_Manager::ScreenOf(screenHolder);
    if (IsTransitioning() || !screen) return;
    // The one difference between the two ways back: a Usual screen isn't told about this menu.
    if (wayBack == WayBack::Direct) screen->SetShowDirect(this);
    SwapTo(*screen);
}

void BurgerMenu::PressOptionsButton()
{
    if (IsTransitioning()) return;
    uiManager->optionsMenu->lastMenu = this;
    SwapTo(*uiManager->optionsMenu);
}

void BurgerMenu::PressMiniGamesButton()
{
    LeaveFor(uiManager->GO_MiniGamesMenu, WayBack::Direct);
}

void BurgerMenu::PressStoreButton()
{
    LeaveFor(uiManager->GO_StoreMenu, WayBack::Direct);
}

void BurgerMenu::PressProfileMenu()
{
    LeaveFor(uiManager->GO_ProfileMenu, WayBack::Direct);
}

void BurgerMenu::PressLeaderboardsButton()
{
    LeaveFor(uiManager->GO_LeaderboardsTorneoMenu, WayBack::Direct);
}

void BurgerMenu::PressHelpButton()
{
    LeaveFor(uiManager->GO_HelpMenu, WayBack::Usual);
}

void BurgerMenu::PressContactButton()
{
    LeaveFor(uiManager->GO_WriteusMenu, WayBack::Usual);
}

void BurgerMenu::PressInfoButton()
{
    LeaveFor(uiManager->GO_InfoMenu, WayBack::Direct);
}

void BurgerMenu::PressOtherGamesButton()
{
    platform::Device::OpenLink(BuildSettings::LinkSite);
}

void BurgerMenu::PressExitButton()
{
    uiManager->ExitFromApplication();
}
