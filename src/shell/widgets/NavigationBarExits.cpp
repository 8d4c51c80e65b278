/*
 * Carries the player out of the table and the story map. `ExitFromTable` asks for confirmation,
 * and a yes leads either straight to the main menu or, in story mode, through a refresh of the
 * user info to the map. The refresh waits on two static events, and its success or failure decides
 * which scene follows. All routes end in `LeaveFor`.
 */
#include "backend/BCConfig.h"
#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "economy/ads/HandleAds.h"
#include "online/match/GameManagerBriscolaMulti.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "shell/widgets/NavigationBar.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/config/Configs.h"
#include "state/config/RemoteTexts.h"
#include "story/StoryWorlds.h"
#include "story/UI_ManagerStory.h"

using Velmora::GameMod;

namespace {

// Names the pop-up both when it is created and when the yes handlers close it, so the two must
// agree.
constexpr const char* exitDialog = "popExitTable";

// Whether leaving costs coins; against a bot too.
bool IsOnlineMatch()
{
    return Globals::CURRENT_GAME_MOD == GameMod::Multiplayer && !GameManagerBriscolaMulti::IsPlayedOffline();
}

std::string PenaltyWarning()
{
    const Configs& configs = Configs::Instance;
    // The penalty depends on the user's level; until the coins configuration is there, the text
    // shows an amount of 0.
    const int coins = configs.coinsConfig
                          ? configs.CoinsAtLevel(configs.coinsConfig->COINS_QUIT_MULTI, User::USER_LEVEL)
                          : 0;
    return RemoteTexts::Translate(RemoteTexts::MESSAGE_QUIT_MULTI,
                                  LangMarker("[%coins]", Util::ConvertCoinsIntToString(coins)));
}

void LeaveFor(const char* scene)
{
    // The interstitial check comes before the load, while the old scene is still there.
    if (HandleAds::instance) HandleAds::instance->CheckShowInterstitialEndGame();
    engine::Scenes::Load(scene);
}

} // namespace

void NavigationBar::ExitFromTable()
{
    const bool inStory = Globals::CURRENT_GAME_MOD == GameMod::StoryMode;
    // Both handlers close the dialog themselves. An online match changes the header and the
    // message, not the handler.
    const auto exit =
        inStory ? &NavigationBar::ExitFromTableStory : &NavigationBar::ActionYesConfirmExitTable;
    const std::string header = IsOnlineMatch() ? Tr("ATTENTION") : "";
    const std::string message = IsOnlineMatch() ? PenaltyWarning() : Tr("POP_UP_CONFIRM_EXIT_TABLE");
    uiRoot->CreatePopUpGeneric({header, message, Tr("YES"), Tr("NO"), engine::Bind(this, exit), nullptr},
                               exitDialog);
}

void NavigationBar::ActionYesConfirmExitTable()
{
    uiRoot->ClosePopUp(exitDialog);
    // Called on this route whether the match was online or not, and before the scene is left.
    GameManagerBriscolaMulti::SendQuitMatch(true);
    LeaveFor(ConstantsApp::MAIN_MENU_SCENE);
}

// The map needs the progress that the match has made, so the player's data is refreshed first.
void NavigationBar::ExitFromTableStory()
{
    uiRoot->ClosePopUp(exitDialog);
    // Without the backend there is nothing to refresh, so the player goes to the main menu instead
    // of the map.
    if (!BCConfig::Available()) return LeaveFor(ConstantsApp::MAIN_MENU_SCENE);

    uiRoot->OpenWaitOverlay();
    // Subscribed before the request goes out, so that a reply cannot come before its handler.
    BrainCloudServices::OnSuccessUserInfo.Add(this, &NavigationBar::LoadSceneStoryMode);
    BrainCloudServices::OnFailUserInfo.Add(this, &NavigationBar::ErrorStoryMode);
    BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO);
}

void NavigationBar::LoadSceneStoryMode(const std::string&)
{
    // The avatar is placed after the refreshed data has arrived and before the map is loaded.
    EndUserInfoRequest();
    story::PlaceAvatarAtProgress();
    UI_ManagerStory::automaticOpenPopLevel = false;
    Globals::CURRENT_GAME_MOD = GameMod::StoryMode;
    LeaveFor(ConstantsApp::STORY_MODE_SCENE);
}

void NavigationBar::ErrorStoryMode(int, const std::string&)
{
    EndUserInfoRequest();
    LeaveFor(ConstantsApp::MAIN_MENU_SCENE);
}

// Removes both handlers whichever reply came. One left behind would change the scene at some later
// user info request.
void NavigationBar::EndUserInfoRequest()
{
    BrainCloudServices::OnSuccessUserInfo.Remove(this, &NavigationBar::LoadSceneStoryMode);
    BrainCloudServices::OnFailUserInfo.Remove(this, &NavigationBar::ErrorStoryMode);
    uiRoot->ClosePopUpLoading();
}

void NavigationBar::ExitFromStoryMode()
{
    UI_Manager::ENABLE_BACK_DEVICE = true;
    // The mode stays `StoryMode` although the main menu is loaded.
    Globals::CURRENT_GAME_MOD = GameMod::StoryMode;
    LeaveFor(ConstantsApp::MAIN_MENU_SCENE);
}
