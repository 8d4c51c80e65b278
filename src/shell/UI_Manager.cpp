/*
 * Handles the manager's setup, the way back between screens, the update dialog and leaving the
 * game. `OnAttach` makes the manager the active one and adds its helpers, and `CreateReferences`
 * later connects it to outside services. Going back picks a target in `lastMenu` and hands it to
 * `handleTransitions`, whose `transitioning` flag blocks further presses meanwhile. Dialogs go
 * through `CreatePopUpGeneric`, and their buttons call back into the manager through
 * `engine::Bind`.
 */
#include "shell/UI_Manager.h"

#include "backend/BrainCloudServicesGeneral.h"
#include "backend/ErrorCodes.h"
#include "economy/promo/BannerAutopromoManager.h"
#include "economy/social/FacebookManager.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "online/BrainCloudServicesMulti.h"
#include "platform/device/Device.h"
#include "screens/profile/ProfileMenu.h"
#include "shell/LangTranslate.h"
#include "shell/util/Tags.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/config/RemoteTexts.h"

#include <algorithm>
#include <spdlog/spdlog.h>

using engine::Ref;
using Velmora::NameMenu;

namespace {

constexpr float quitDelay = 0.5f;

// The screens that can be opened directly from another one, and then return to it.
bool HonoursDirectMark(NameMenu name)
{
    using enum NameMenu;
    constexpr std::array screens{TextMenu,    FaqMenu,         InfoMenu,        HelpMenu,
                                 WriteusMenu, MultiplayerMenu, StoryChoiceMenu, ChatListMenu,
                                 ProfileMenu, StoreMenu,       MiniGamesMenu,   LeaderboardsTorneoMenu,
                                 FriendsMenu};
    return std::ranges::find(screens, name) != screens.end();
}

} // namespace

// Done while the scene is still being built, so that its screens find the manager whatever their order.
void UI_Manager::OnAttach()
{
    active = this;
    GetNode().tag = Tags::Manager;
    handleTransitions = GetNode().Add<ManagerTransitionsMenu>();
    bannerManager = GetNode().Add<BannerAutopromoManager>();
    spriteAvatarPlaceHolder = engine::LoadSprite(AVATAR_PLACEHOLDER);
}

Ref<Menu> UI_Manager::ScreenOf(const Ref<engine::Node>& holder)
{
    // A scene without that screen has an empty holder, which gives null rather than a failure.
    return holder ? holder->GetInChildren<Menu>(true) : nullptr;
}

void UI_Manager::CreateReferences()
{
    BrainCloudServicesMulti::OnMessageChallengeFriend.Add(this, &UI_Manager::CallbackMessageChallengeFriend);
    facebookManager = FacebookManager::instance;
    if (!facebookManager) spdlog::warn("FACEBOOK MANAGER INSTANCE ERROR");
}

void UI_Manager::SuccesAuthentication(const std::string&, bool)
{
    Globals::FIRST_RUN = false;
}

void UI_Manager::FailAuthentication(int statusCode, int, const std::string&, bool)
{
    // A ban leaves `FIRST_RUN` as it is and opens a dialog whose action quits the game; other
    // failures only end the first run.
    if (statusCode != ErrorCodes::BANNED) {
        Globals::FIRST_RUN = false;
        return;
    }
    CreatePopUpGeneric(
        DataPopUpGeneral::Attention("BAN_MESSAGE", engine::Bind(this, &UI_Manager::DoExitFromAppication)),
        "PopUpBan");
}

void UI_Manager::PressBackButton()
{
    if (handleTransitions->transitioning) return;
    if (!currentMenu) return spdlog::warn("CURRENT MENU NULL, CHECK FLOW");

    Menu& leaving = *currentMenu;
    // The avatar choice is sent only on the way out of the profile screen, so it must happen
    // before the transition.
    if (&leaving == profileMenu.Get())
        SaveChangeAvatar(profileMenu->newSelectedAvatar, profileMenu->imgAvatar->sprite);
    lastMenu = UsualWayBack(leaving.nameMenu);
    // A direct opening overrides the usual way: help texts opened straight from the store return
    // to the store, not to the help screen. The mark is reset so that it serves one return only.
    if (leaving.showDirect && HonoursDirectMark(leaving.nameMenu)) {
        lastMenu = leaving.lastMenu;
        leaving.ResetShowDirect();
    }
    // No target, such as a screen that this scene lacks, means that the current screen stays.
    if (lastMenu) handleTransitions->OpenClose(*lastMenu, leaving);
}

Ref<Menu> UI_Manager::UsualWayBack(NameMenu from) const
{
    const bool inMain = engine::Scenes::ActiveName() == ConstantsApp::MAIN_MENU_SCENE;
    switch (from) {
    case NameMenu::TextMenu:
    case NameMenu::FaqMenu:
    case NameMenu::InfoMenu: return ScreenOf(GO_HelpMenu);
    case NameMenu::HelpMenu:
    case NameMenu::WriteusMenu: return ScreenOf(GO_BurgerMenu);
    case NameMenu::MultiplayerMenu:
    case NameMenu::StoryChoiceMenu: return ScreenOf(GO_HomeMenu);
    case NameMenu::ChatListMenu: return ScreenOf(GO_FriendsMenu);
    case NameMenu::ProfileMenu:
    case NameMenu::StoreMenu:
    case NameMenu::MiniGamesMenu:
    // These can be reached in and outside the main menu scene, so the scene decides between the
    // home and the burger screen.
    case NameMenu::LeaderboardsTorneoMenu: return ScreenOf(inMain ? GO_HomeMenu : GO_BurgerMenu);
    default: return lastMenu;
    }
}

void UI_Manager::CheckVersion()
{
    if (!User::FORCE_UPDATE && !User::UPDATE) return;
    const auto update = engine::Bind(this, &UI_Manager::ActionUpdate);
    // A forced update offers one button. An optional one adds "NO" with a null action, which makes
    // the dialog simply close.
    DataPopUpGeneral dialog =
        User::FORCE_UPDATE
            ? DataPopUpGeneral(Tr("NEW_UPDATE"), RemoteTexts::Translate(RemoteTexts::MESSAGE_UPDATE_FORCE),
                               Tr("UPDATE"), update)
            : DataPopUpGeneral(Tr("NEW_UPDATE"), RemoteTexts::Translate(RemoteTexts::MESSAGE_UPDATE),
                               Tr("YES"), Tr("NO"), update, nullptr);
    // Leaves the buttons as the dialog's own controls in both cases.
    dialog.showCloseButton = false;
    CreatePopUpGeneric(std::move(dialog), "popUpdate");
}

void UI_Manager::ActionUpdate()
{
    platform::Device::OpenLink(ConstantsApp::URL_BRISCOLA_AND);
}

void UI_Manager::HandleBackButtonDevice()
{
    // `ENABLE_BACK_DEVICE` is off while a pop-up is open, so the key cannot stack a quit dialog on
    // it.
    if (handleTransitions->transitioning || !ENABLE_BACK_DEVICE || !currentMenu) return;
    const bool atFirstScreen =
        currentMenu->nameMenu == NameMenu::HomeMenu || currentMenu->nameMenu == NameMenu::LoginMenu;
    // The device's key only offers to quit, and only from the home or login screen; it does not
    // lead to `PressBackButton`.
    if (atFirstScreen && engine::Input::WasPressed(engine::Key::Back)) ExitFromApplication();
}

void UI_Manager::ExitFromApplication()
{
    CreatePopUpGeneric({Tr("Quit_Game"), Tr("YES"), Tr("NO"),
                        engine::Bind(this, &UI_Manager::DoExitFromAppication), nullptr},
                       "CloseApp");
}

void UI_Manager::DoExitFromAppication()
{
    // The static handlers last for the process, so they are removed before the connection is
    // switched off and the delayed quit begins.
    RemoveProcessHandlers();
    BrainCloudServicesGeneral::DisableRTT(true);
    After(quitDelay, &engine::Engine::Quit);
}
