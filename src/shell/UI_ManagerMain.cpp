/*
 * Runs the main menu scene from its start to the first usable screen. The first entry of a run
 * shows a waiting overlay and listens for the login; whether that succeeds or fails,
 * EndLoginPhaseFirstAttempt opens a screen, fills in the user's data and starts the remote
 * services. Their answer in OnRecoveryRemoteConfig closes the overlay and allows the checks that
 * need remote values. A later entry skips all this and returns to the screen of the last game
 * mode. The listeners must be added before the calls they answer.
 */
#include "shell/UI_ManagerMain.h"

#include "backend/BCConfig.h"
#include "backend/BrainCloudServices.h"
#include "backend/HandleLogin.h"
#include "backend/JsonStringServices.h"
#include "economy/InitializeRemoteServices.h"
#include "economy/ads/HandleAds.h"
#include "economy/ads/HandleConsentManager.h"
#include "economy/promo/BannerAutopromo.h"
#include "economy/promo/BannerAutopromoManager.h"
#include "economy/reminders/AndroidLocalNotifications.h"
#include "economy/reminders/HandleLocalScheduledMessages.h"
#include "economy/store/StoreCatalog.h"
#include "engine/storage/Settings.h"
#include "engine/text/Strings.h"
#include "online/BrainCloudServicesMulti.h"
#include "platform/analytics/Analytics.h"
#include "screens/home/HomeMenu.h"
#include "screens/home/LoginMenu.h"
#include "screens/options/GameOptionsMenu.h"
#include "shell/LoaderDeck.h"
#include "shell/Util.h"
#include "shell/util/Tags.h"
#include "shell/widgets/BarLoading.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/UserLocalData.h"
#include "state/UserStats.h"
#include "state/config/ConfigDailyReward.h"
#include "state/model/Player.h"
#include "state/payloads/OnlinePayloads.h"
#include "story/popups/PopUpRemind.h"

#include <spdlog/spdlog.h>

using engine::Settings;

namespace {

constexpr float newPlayerDelay = 4;
constexpr float userInfoDelay = 0.2f;
constexpr float dailyRewardDelay = 0.7f;
constexpr int storyGamesOfARegular = 15;
constexpr int gamesBeforeStoryReminder = 4;

bool IsNewPlayer()
{
    return User::NEW_USER || Globals::FIRST_TIME;
}

void CheckReminder(const char* type)
{
    // The reminder service may not exist, in which case nothing is checked.
    if (HandleLocalScheduledMessages::instance)
        HandleLocalScheduledMessages::instance->CheckScheduledLocalMessage(type);
}

void ScheduleReminders()
{
    constexpr const char* permissionReminder = HandleLocalScheduledMessages::REMIND_PERMISSION_NOTIFICATIONS;
    AndroidLocalNotifications::SendRemindersIfAllowed();
    // Asks only while the permission is lacking, and then only if either the first opening or this
    // reminder has no entry in the settings. Once both are recorded it stays quiet.
    if (HandleLocalScheduledMessages::LacksNotificationPermission() &&
        (!Settings::Has(UserLocalData::KEY_FIRST_OPEN) || !Settings::Has(permissionReminder)))
        CheckReminder(permissionReminder);
}

bool HasYetToTryTheStory()
{
    // Each mode is compared by itself: 4 single and 4 multiplayer games do not qualify, while 5 of
    // either do. One story game rules the reminder out for good.
    return UserStats::story_games_played == 0 && (UserStats::single_games_played > gamesBeforeStoryReminder ||
                                                  UserStats::multi_games_played > gamesBeforeStoryReminder);
}

} // namespace

void UI_ManagerMain::OnCreate()
{
    instance = this;
    // The exchange makes this a single calculation for the whole run, however often the scene is
    // created.
    if (!std::exchange(Globals::ASPECT_RATIO_CALCULATED, true)) Util::CalculateAspectRatio();
    CreateReferences();
    // OpenFirstScreen compares against this to decide which screen, if any, has to close.
    currentMenu = ScreenOf(GO_LoginMenu);
}

void UI_ManagerMain::OnStart()
{
    HandleAds::SHOW_BANNER = false;
    if (Globals::FIRST_RUN)
        StartFirstEntry();
    else
        StartLaterEntry();
}

void UI_ManagerMain::StartFirstEntry()
{
    User::AVATAR = spriteAvatarPlaceHolder;
    // Static callbacks, added only on the first entry; adding them on each return to the menu
    // would run them several times per event.
    User::OnTorneoExpired.Add(&UI_Manager::CallbackTorneoExpired);
    HandleLocalScheduledMessages::OnLocalMessageActive.Add(&UI_Manager::CallbackLocalMessageEvent);
    GO_ScreenLoaader = engine::Scenes::FindWithTag(Tags::ScreenPresentation);
    Globals::LoadGlobalPreferences();
    if (HomeMenu::PrefersOnline()) homeMenu->SetStartingPanel(HomeMenu::PANEL_MULTIPLAYER);
    CheckLoginStateOnStartApp();
    if (ConstantsApp::FIREBASE_READY)
        platform::Analytics::Get().SetConsent(
            {.adStorage = true, .analyticsStorage = true, .adUserData = true, .adPersonalization = true});
    ScheduleReminders();
}

void UI_ManagerMain::StartLaterEntry()
{
    AddListenerAuthPhase();
    // The finished match is dropped, so that nothing on the menu takes it for a current one.
    Globals::DATA_MATCH_CURRENT = nullptr;
    loginMenu->isOpenMenu = false;
    GO_LoginMenu->SetActive(false);

    // Both tables are indexed by the numeric value of CURRENT_GAME_MOD, so their order must follow
    // that enum. Entry 1 pairs PANEL_MULTIPLAYER with GO_MultiplayerMenu; a new mode needs an
    // entry in both.
    constexpr std::array panelOfMode{HomeMenu::PANEL_SINGLE, HomeMenu::PANEL_MULTIPLAYER,
                                     HomeMenu::PANEL_STORY};
    homeMenu->SetStartingPanel(panelOfMode[int(Globals::CURRENT_GAME_MOD)]);
    const std::array screenOfMode{GO_HomeMenu, GO_MultiplayerMenu, GO_StoryChoiceMenu};
    if (const auto screen = ScreenOf(screenOfMode[int(Globals::CURRENT_GAME_MOD)]))
        handleTransitions->Open(*screen);

    User::BUSY_FOR_INVITE = false;
    // The user's data is requested at 0.2 and the daily reward checked at 0.7, which gives the
    // answer a head start but no guarantee of arriving first.
    Invoke(&UI_ManagerMain::CallUserInfo, userInfoDelay);
    ConfigDailyReward::Initialize();
    Invoke(&UI_ManagerMain::CheckShowPopUpDailyReward, dailyRewardDelay);
}

void UI_ManagerMain::CheckLoginStateOnStartApp()
{
    // Closed by EndWaitForConnection, which each outcome of the first login leads to.
    OpenWaitOverlay("CONNECTION");
    AddListenerAuthPhase();
}

void UI_ManagerMain::SuccesAuthentication(const std::string& responseData, bool firstAttempt)
{
    UI_Manager::SuccesAuthentication(responseData, firstAttempt);
    // The login is done, so the listeners go. StartLaterEntry adds them again when the scene is
    // next entered.
    RemoveListenerAuthPhase();
    if (firstAttempt) {
        LoaderDeck::instance->LoadFavouriteDeck();
        // A new player waits 4 before the login phase ends, while a returning one goes on at once.
        if (IsNewPlayer())
            After(newPlayerDelay, [this] { EndLoginPhaseFirstAttempt(true); });
        else
            EndLoginPhaseFirstAttempt(true);
    } else {
        // A successful retry does not go through EndLoginPhaseFirstAttempt, so what depends on
        // being logged in is prepared here, and the reward is checked only after its
        // configuration.
        ConfigDailyReward::Initialize();
        StoreCatalog::Initialize();
        CheckShowPopUpDailyReward();
    }
    if (!BrainCloudServicesGeneral::IsRTT_Ready()) BrainCloudServicesMulti::instance->EnableRTT();
    // Harmless to repeat, since the handlers register only once.
    RegisterPushHandlers();
}

// The listeners stay, for the retries.
void UI_ManagerMain::FailAuthentication(int statusCode, int reasonCode, const std::string& statusMessage,
                                        bool firstAttempt)
{
    // A failed first login must still open the game, so the phase ends in offline form. Later
    // failures leave the screens as they are.
    if (firstAttempt) {
        LoaderDeck::instance->LoadFavouriteDeck();
        EndLoginPhaseFirstAttempt(false);
    }
    UI_Manager::FailAuthentication(statusCode, reasonCode, statusMessage, firstAttempt);
}

void UI_ManagerMain::EndLoginPhaseFirstAttempt(bool isAuthenticated)
{
    // Comes before WelcomePlayer, whose banner test reads currentMenu.
    OpenFirstScreen();
    if (isAuthenticated)
        WelcomePlayer();
    else if (Globals::FIRST_TIME)
        User::PLAYER_NAME = User::FirstOfflineName;
    else
        LoadDataOffiline();
    // Runs after the branches above, since they decide the name and the balances on display.
    homeMenu->UpdateUserData();

    // After a switch of profile the remote services have run already, and will not answer again.
    if (InitializeRemoteServices::isInitialized) return EndWaitForConnection();
    // Subscribed before Init, so that an immediate answer is not lost.
    InitializeRemoteServices::OnRecoveryCompleted.Add(this, &UI_ManagerMain::OnRecoveryRemoteConfig);
    InitializeRemoteServices::instance->Init(isAuthenticated);
}

void UI_ManagerMain::OpenFirstScreen()
{
    const Ref<Menu> first = ScreenOf(IsNewPlayer() ? GO_GameOptionsMenu : GO_HomeMenu);
    if (first == currentMenu) return;
    // Set before the screen opens, so that the options menu already knows whom it is greeting.
    gameOptionsMenu->isNewPlayer = IsNewPlayer();
    // OpenClose needs a screen to close, so without a current one the plain Open is used; a new
    // player gets plain Open as well.
    if (IsNewPlayer() || !currentMenu)
        handleTransitions->Open(*first);
    else
        handleTransitions->OpenClose(*first, *currentMenu);
}

void UI_ManagerMain::WelcomePlayer()
{
    spdlog::info("ID: {}", User::PROFILE_ID);
    ConfigDailyReward::Initialize();
    SetAvatarImage(User::AVATAR_NAME, true);
    CheckVersion();
    // The story reminder gives way when a review is due, so the player is not asked for two things
    // at once.
    if (!User::SHOW_PO_UP_REVIEW && HasYetToTryTheStory())
        CheckReminder(HandleLocalScheduledMessages::REMIND_STORY_MODE);
    if (!IsNewPlayer()) CheckRating();
    if (currentMenu == homeMenu)
        bannerManager->CreateBannerAutopromo(BannerAutopromo::HOME_POSITION, homeMenu->containerAutopromo);
}

void UI_ManagerMain::LoadDataOffiline()
{
    User::PLAYER_NAME = Settings::FindString(UserLocalData::KEY_PLAYER_NAME).value_or("Offline");
    User::USER_LEVEL = Settings::GetInt(UserLocalData::KEY_PLAYER_LEVEL);
    // With no saved balance the current value serves as its own default and stays unchanged.
    USER_COINS::BALANCE = Settings::GetInt(UserLocalData::KEY_COINS, USER_COINS::BALANCE);
    USER_GEMS::BALANCE = Settings::GetInt(UserLocalData::KEY_GEMS, USER_GEMS::BALANCE);
    User::RANDOM = Settings::GetString(UserLocalData::KEY_RANDOM);
    User::AVATAR_NAME = Settings::GetString(UserLocalData::KEY_AVATAR);
    // RANDOM must be read before this line, as it names the stored picture: "123" gives "off_123",
    // which GetTypeAvatar sends to LoadOfflineAvatar. AVATAR_NAME keeps the saved name.
    SetAvatarImage("off_" + User::RANDOM, true);
}

void UI_ManagerMain::OnRecoveryRemoteConfig(bool isReady)
{
    // A single answer is expected per Init, and the overlay must close whether or not the values
    // arrived.
    InitializeRemoteServices::OnRecoveryCompleted.Remove(this, &UI_ManagerMain::OnRecoveryRemoteConfig);
    EndWaitForConnection();
    if (HandleConsentManager::instance)
        HandleConsentManager::instance->CheckConsent(HandleConsentManager::DATE_CONSENT);
    if (isReady) {
        StoreCatalog::Initialize();
        CheckShowPopUpDailyReward();
        // Only now, since the threshold is a remote value.
        CheckPopRemindStars(PopUpRemindStars::DATE_THRESHOLD_STARS);
    }
    // Shown in both cases, so a player whose remote values failed to load can still use it.
    loginMenu->goBtFacebook->SetActive(true);
}

void UI_ManagerMain::CheckShowSplashInterstitial()
{
    if (HandleAds::instance && HandleAds::isInited()) HandleAds::instance->CheckShowSplashInterstital();
}

void UI_ManagerMain::EndWaitForConnection()
{
    ClosePopUpLoading();
    // Only StartFirstEntry looks for the loader, and the scene may lack one, so both it and its
    // bar are optional.
    if (GO_ScreenLoaader)
        if (const auto bar = GO_ScreenLoaader->GetInChildren<BarLoading>()) bar->SetBoostAnim();
    HandleLogin::firstAttemptAuth = false;
}

void UI_ManagerMain::CheckPopRemindStars(std::string_view dateThreshold)
{
    const auto threshold = engine::ParseNumber<std::int64_t>(dateThreshold);
    // CREATED_AT is divided by 1000 to match the threshold: 1700000000999 becomes 1700000000,
    // which passes a threshold of "1700000001" but not "1700000000". Text that is not a number
    // ends the check.
    if (!threshold || User::CREATED_AT / 1000 >= *threshold ||
        Settings::Has(UserLocalData::KEY_VIEW_REMIND_STARS))
        return;
    // Marked before the story is looked at, so an account gets this check once, whatever its
    // progress.
    Settings::SetInt(UserLocalData::KEY_VIEW_REMIND_STARS, 1);
    const auto italy = Tessavo::Game::Player::Instance.GetProgress(ConstantsApp::ID_STORY_ITALY);
    // Finishing Italy is enough; otherwise it takes more than 15 story games, that is 16. The
    // pop-up is told which of the two applied.
    if (italy && (italy->completed || UserStats::story_games_played > storyGamesOfARegular))
        CreatePopUpRemindStars(italy->completed);
}

void UI_ManagerMain::CheckRating()
{
    if (User::SHOW_PO_UP_REVIEW) CreatePopUpRating("popRating");
}

void UI_ManagerMain::CallUserInfo()
{
    // Without the backend the request is skipped, and the data already in memory stays on display.
    if (BCConfig::Available()) BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO);
}

void UI_ManagerMain::CheckShowPopUpDailyReward()
{
    // Nothing may cover the update dialog: the reward waits for the player's answer, and for good when the
    // update is required. It is checked only then, since checking it marks today's reward as offered.
    if (GetMenu("popUpdate")) {
        // Calls itself again every 0.7 until the dialog has gone, so no other code has to restart
        // the check.
        Invoke(&UI_ManagerMain::CheckShowPopUpDailyReward, dailyRewardDelay);
        return;
    }
    if (ConfigDailyReward::CheckShowPopDailyReward()) CreatePopUpDailyReward();
}

void UI_ManagerMain::CreatePopUpDailyReward()
{
    InstantiateMenu(PrefabPopUpDailyReward, "PopUpDailyReward");
}

void UI_ManagerMain::CreatePopUpChallengeRandom(const DataPopUpChallengeRandom& data, std::string idPopUp)
{
    // The caller picks the id, the key by which GetMenu can find an open pop-up.
    InstantiateMenu(PrefabPopChallengeRandom, std::move(idPopUp), data);
}
