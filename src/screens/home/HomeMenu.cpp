/*
 * Runs the home screen: it shows the player's data, starts the mode in the middle of the carousel
 * and leads to the other screens. OnEnable subscribes to the data and friends events, and
 * OnDisable unsubscribes. PLAY and a pressed panel both end in PressBtslider, which picks a
 * starter: single loads the table scene, multiplayer swaps the screen, and story mode may first
 * have to fetch fresh user information. Either outcome of that request finishes through
 * EndUserInfoRequest.
 */
#include "screens/home/HomeMenu.h"

#include "backend/BCConfig.h"
#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "economy/analytics/HandleAnalytics.h"
#include "economy/promo/BannerAutopromoManager.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Kit.h"
#include "online/friends/FriendsMenu.h"
#include "online/profile/PlayerTitle.h"
#include "screens/LevelProgress.h"
#include "screens/options/OptionsMenu.h"
#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "shell/widgets/BarCoins.h"
#include "shell/widgets/NavigationBar.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/UserLocalData.h"

namespace {

constexpr int longestName = 16;
constexpr int titleBadgeSize = 11;

} // namespace

bool HomeMenu::PrefersOnline()
{
    // The setting holds a panel index: 3 stands for online play.
    return engine::Settings::GetInt(UserLocalData::KEY_MOD_GAME_PREF_ON_START) == PANEL_MULTIPLAYER;
}

void HomeMenu::InitLabelsLangauge()
{
    const std::string single = Tr(PrefersOnline() ? "TRAINING" : "TAB_SINGLE");
    // Both Single panels of the ring need the same title, or it would change as the carousel
    // turns.
    textSingle->SetText(single);
    textSingle_1->SetText(single);
}

void HomeMenu::CorrectionCanvasScaler()
{
    MatchWideScreen(0.75f, 0.51f);
}

void HomeMenu::SetStartingPanel(int panel)
{
    carousel->startingPanel = panel;
}

void HomeMenu::OnEnable()
{
    GO_CanvasArrowHome->SetActive(true);
    if (uiManager->bannerManager)
        uiManager->bannerManager->CreateBannerAutopromo("homeMenuBanner", containerAutopromo);
    UI_Manager::OnRefreshFriendsList.Add(this, &HomeMenu::CallbackNotificationsRequest);
    User::OnUpdateDataUser.Add(this, &HomeMenu::UpdateUserData);
    navigationBar->ShowBackButton(false);
    // Events raised while the screen was closed didn't reach it, so the data and the friends badge
    // are brought up to date now.
    UpdateUserData();
    CallbackNotificationsRequest(Friends_TYPE::REQUESTS);
}

void HomeMenu::OnDisable()
{
    UI_Manager::OnRefreshFriendsList.RemoveAll(this);
    User::OnUpdateDataUser.RemoveAll(this);
    GO_CanvasArrowHome->SetActive(false);
}

void HomeMenu::UpdateUserData()
{
    // Without an avatar the picture stays as it was.
    if (User::AVATAR) userImage->sprite = User::AVATAR;
    textUsername->SetText(Util::CutOffString(User::ShownName(), longestName));
    coinsBar->SetTextCoins(USER_COINS::BALANCE);
    gemsBar->SetTextCoins(USER_GEMS::BALANCE);
    textLevel->SetText(std::to_string(User::USER_LEVEL));
    playerTitle->SetElement(User::userTitleObject, titleBadgeSize);
    fillImage->SetValue(LevelProgress::OfUser().Fill());
}

void HomeMenu::CallbackNotificationsRequest(Friends_TYPE)
{
    GO_NotificationsFriends->SetActive(FriendsMenu::HAS_NOTIFICATIONS);
}

std::string HomeMenu::CenteredMode() const
{
    const std::size_t panel = carousel->CenteredPanel();
    // An index outside PANELS gives an empty mode, which matches no starter in PressBtslider, so
    // PLAY does nothing.
    return panel < PANELS.size() ? PANELS[panel] : "";
}

void HomeMenu::PressBtPlay()
{
    PressBtslider(CenteredMode());
}

void HomeMenu::PressBtslider(const std::string& mode)
{
    // A press on a panel of another mode is ignored. Names are compared, not indexes, so panels 1
    // and 4 both count as Single.
    if (mode != CenteredMode()) return;
    if (mode == MODE_SINGLE) StartSingle();
    if (mode == MODE_MULTIPLAYER) StartMultiplayer();
    if (mode == MODE_STORY) StartStoryMode();
}

void HomeMenu::StartSingle()
{
    HandleAnalytics::PressGameModeHome(MODE_SINGLE);
    // Set before the load, so that the busy flag and the mode are in place when the table scene
    // starts.
    User::BUSY_FOR_INVITE = true;
    Globals::CURRENT_GAME_MOD = Velmora::GameMod::Single;
    engine::Scenes::Load(ConstantsApp::TABLE_SCENE);
}

void HomeMenu::StartMultiplayer()
{
    if (IsTransitioning()) return;
    HandleAnalytics::PressGameModeHome(MODE_MULTIPLAYER);
    LeaveFor(uiManager->GO_MultiplayerMenu);
}

void HomeMenu::StartStoryMode()
{
    if (!BCConfig::Available()) return ShowStoryUnavailable();
    HandleAnalytics::PressGameModeHome(MODE_STORY);

    const std::int64_t userInfoAge = Util::ConvertToEpochDate(Util::Now()) - User::LAST_TIMESTAMP;
    // An age equal to the limit still counts as fresh and goes straight to the story screen.
    if (userInfoAge > ConstantsApp::MAX_TIME_FOR_USER_INFO) {
        OpenWaitOverlay();
        // Both handlers are in place before the request goes out, so that even an immediate answer
        // finds them.
        BrainCloudServices::OnSuccessUserInfo.Add(this, &HomeMenu::GoToStoryChoiceMenu);
        BrainCloudServices::OnFailUserInfo.Add(this, &HomeMenu::ErrorStoryMode);
        BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO);
    } else if (!IsTransitioning()) {
        LeaveFor(uiManager->GO_StoryChoiceMenu);
    }
}

void HomeMenu::GoToStoryChoiceMenu(const std::string&)
{
    EndUserInfoRequest();
    LeaveFor(uiManager->GO_StoryChoiceMenu);
}

void HomeMenu::ErrorStoryMode(int, const std::string&)
{
    EndUserInfoRequest();
    ShowStoryUnavailable();
}

void HomeMenu::EndUserInfoRequest()
{
    // Whichever answer comes, both handlers go; one left behind would react to the next user
    // information event too.
    BrainCloudServices::OnSuccessUserInfo.RemoveAll(this);
    BrainCloudServices::OnFailUserInfo.RemoveAll(this);
    CloseWaitOverlay();
}

void HomeMenu::ShowStoryUnavailable()
{
    CreatePopUpGeneric({Tr("ATTENTION"), Tr("ERROR_CONNECT_STORY_MODE"), Tr("OK"), nullptr}, "Error");
}

void HomeMenu::LeaveFor(const engine::Ref<engine::Node>& screenHolder)
{
    // Without a screen in the holder, the press has no effect.
    if (const engine::Ref<Menu> screen = UI_Manager::ScreenOf(screenHolder)) SwapTo(*screen);
}

void HomeMenu::PressOptionsButton()
{
    if (IsTransitioning()) return;
    uiManager->optionsMenu->lastMenu = this;
    uiManager->handleTransitions->Open(*uiManager->optionsMenu);
}

void HomeMenu::PressFriendsButton()
{
    if (IsTransitioning()) return;
    HandleAnalytics::PressBtFriends();
    // The friends screen is told of home before LeaveFor opens it.
    if (const engine::Ref<Menu> friends = UI_Manager::ScreenOf(uiManager->GO_FriendsMenu))
        friends->SetShowDirect(this);
    LeaveFor(uiManager->GO_FriendsMenu);
}

void HomeMenu::PressStoreButton()
{
    if (!IsTransitioning()) LeaveFor(uiManager->GO_StoreMenu);
}

void HomeMenu::PressProfileButton()
{
    if (!IsTransitioning()) LeaveFor(uiManager->GO_ProfileMenu);
}

void HomeMenu::PressLeaderboardsButton()
{
    if (!IsTransitioning()) LeaveFor(uiManager->GO_LeaderboardsTorneoMenu);
}

void HomeMenu::PressMiniGamesButton()
{
    if (!IsTransitioning()) LeaveFor(uiManager->GO_MiniGamesMenu);
}
