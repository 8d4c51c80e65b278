/*
 * Tests the services around the game: ads, consent, reminders, social login and the event file.
 * Several cases are tables whose rows write static settings directly, run the service once or let
 * some frames pass, and check the outcome. Those settings outlive a row, so a row has to set every
 * value that its result depends on. Where a test decides the fate of an ad it makes a ScriptedAds;
 * elsewhere it presses the buttons of the ad shown.
 */
#include "backend/HandleLogin.h"
#include "economy/EconomyFixture.h"
#include "economy/ads/Banner.h"
#include "economy/ads/HandleAds.h"
#include "economy/ads/HandleConsentManager.h"
#include "economy/ads/HandleVideoReward.h"
#include "economy/analytics/HandleAnalytics.h"
#include "economy/reminders/HandleLocalScheduledMessages.h"
#include "economy/social/FacebookManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

using engine::DataFolder;
using engine::Settings;
using engine::Time;

TEST_F(Economy, TheEndOfGameInterstitialKeepsToItsGatesAndRates)
{
    StartOnDeckChoice();
    ScriptedAds ads;
    HandleAds::ENABLE_INTERSTITIAL = true;
    HandleAds::INIT_MIN_DAYS_NO_ADS = 30;
    HandleAds::INIT_MAX_DAYS_NO_ADS = 40;
    HandleAds::INIT_SESSION_NO_INTERSTITIAL_END_GAME = 3;
    HandleAds::THRESHOLD_SESSION_NEW_USER = 5;
    HandleAds::RATE_INTESTITIAL_END_GAME_NEW_USER = 4;
    HandleAds::RATE_INTESTITIAL_END_GAME = 2;

    struct Case {
        const char* what;
        int days, sessions, counter;
        bool cooled, adsRemoved, shows;
        int counterAfter;
    };
    // At 29 days the account is too young, and at 39 days 2 sessions are too few, but at 40 days
    // they no longer matter. Up to 5 sessions the counter must have reached 4, and above that 2: a
    // counter of 3 at 5 sessions only rises to 4, while 2 at 6 sessions shows the ad and returns
    // to 0. Cooling down holds the ad back but still counts, whereas the other refusals leave the
    // counter as it was.
    for (const Case& c : {Case{"young account", 29, 9, 9, true, false, false, 9},
                          {"few sessions", 39, 2, 9, true, false, false, 9},
                          {"few sessions, old account", 40, 2, 9, true, false, true, 0},
                          {"new user's rate", 30, 5, 3, true, false, false, 4},
                          {"regular's rate", 30, 6, 2, true, false, true, 0},
                          {"cooling down", 30, 6, 2, false, false, false, 3},
                          {"ads removed", 30, 6, 2, true, true, false, 2}}) {
        SCOPED_TRACE(c.what);
        // Every row loads with the same 9 sessions. The row's own values follow once the wait has
        // let the posted answer through.
        HandleAds::sessionFromInstallation = 9;
        HandleAds::instance->LoadInterstitialEndGame();
        game->Wait(0.05);
        // A day is 86,400,000 milliseconds. The LL suffix matters because 30 days already come to
        // 2,592,000,000, more than a 32-bit int holds.
        User::LAST_LOGIN = User::CREATED_AT + c.days * 86'400'000LL;
        User::FORCE_REMOVE_ADS = c.adsRemoved;
        HandleAds::sessionFromInstallation = c.sessions;
        HandleAds::counterInterstitialEndGame = c.counter;
        HandleAds::showAfterTime = c.cooled;
        HandleAds::instance->CheckShowInterstitialEndGame();
        EXPECT_EQ(ads.latest->shown, c.shows);
        EXPECT_EQ(HandleAds::counterInterstitialEndGame, c.counterAfter);
        // The scripted ad never closes by itself, so a shown one is closed here before the next
        // row begins.
        if (ads.latest->shown) ads.latest->OnClosed.Raise();
    }
}

TEST_F(Economy, TheBannerGateHidesOrLeavesTheBanner)
{
    StartOnDeckChoice();
    ASSERT_TRUE(HandleAds::isInited());
    Banner& banner = *HandleAds::instance->bannerPortrait;
    struct Case {
        const char* what;
        bool before, removed, enabled, noPurchase, wanted, after;
    };
    // Ads removed for good or switched off leave the banner in whatever state it had, even against
    // the wish in `wanted`. An ad-free period is different and hides a banner that is wanted and
    // on screen.
    for (const Case& c : {Case{"wanted", false, false, true, true, true, true},
                          {"not wanted", true, false, true, true, false, false},
                          {"removed for good, as it was", true, true, true, true, false, true},
                          {"ads off, as it was", false, false, false, true, true, false},
                          {"an ad-free period", true, false, true, false, true, false}}) {
        SCOPED_TRACE(c.what);
        c.before ? banner.ShowBanner() : banner.HideBanner();
        User::FORCE_REMOVE_ADS = c.removed;
        HandleAds::ENABLE_ADS = c.enabled;
        User::SHOW_ADS_NO_PURCHASE = c.noPurchase;
        HandleAds::SHOW_BANNER = c.wanted;
        // Nothing here calls the gate; the game applies it in its own frames during this wait.
        game->Wait(0.1);
        EXPECT_EQ(banner.isOnScreen, c.after);
    }
}

TEST_F(Economy, TheSplashStopsTheTimeUntilItIsClosed)
{
    StartOnDeckChoice();
    game->Wait(4);
    HandleAds::ENABLE_INTERSTITIAL = true;
    HandleAds::sessionFromInstallation = 99;
    // One below the rate: the first call in the loop only counts up, and the second finds the rate
    // reached and shows the splash.
    HandleAds::counterSessionSplash = HandleAds::RATE_INTERSTITIAL_SPLASH - 1;
    HandleAds::instance->LoadInterstitialEndGame();
    for (const bool shows : {false, true}) {
        HandleAds::instance->CheckShowSplashInterstital();
        game->Wait(0.1);
        EXPECT_EQ(game->HasControl("btCloseAd"), shows);
    }
    // Read from Settings and not from the static member, so the reset must have been stored as
    // well.
    EXPECT_EQ(Settings::FindInt("counterSessionSplash"), 0);
    EXPECT_EQ(Time::Scale(), 0);
    Press({"btCloseAd"});
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Economy, ALateRewardKeepsTheOverlayAndNoFillIsReported)
{
    StartOnDeckChoice();
    ScriptedAds ads;
    int earned = 0;
    HandleVideoReward::OnEventUserEarnedVideoReward.Add(&listener, [&](const std::string&) { ++earned; });
    HandleVideoReward::instance->PrepareVideoReward(VideoReward::STORY);
    game->Wait(0.1);
    // The ad closes first and pays 0.2 seconds later. That reward must still count, and the
    // loading overlay must still be there a second after it.
    ads.latest->OnClosed.Raise();
    game->Wait(0.2);
    ads.latest->OnEarned.Raise();
    game->Wait(1);
    EXPECT_TRUE(game->HasMenu("PopUpLoadingMenu"));

    ads.hasFill = false;
    HandleVideoReward::instance->PrepareVideoReward(VideoReward::STORY);
    game->Wait(1);
    EXPECT_TRUE(game->HasMenu("failVideoReward"));
    EXPECT_FALSE(game->HasMenu("PopUpLoadingMenu"));
    // The late reward counted once, and the attempt without an ad added nothing.
    EXPECT_EQ(earned, 1);
}

TEST_F(Economy, ConsentIsAskedOnceAndTheAdsStartWhateverTheAnswer)
{
    game.emplace(Options{.scene = "main"});
    // Removes any stored answer before the first frames are waited for, so that the question is
    // sure to come up.
    Settings::Delete(platform::ConsentDialog::AnswerKey);
    game->WaitForText("Your privacy");
    EXPECT_FALSE(HandleAds::isInited());
    Press({"btConsentNo"});
    EXPECT_TRUE(HandleAds::isInited());
    // A second check, even with text that is not a date, must not bring the question back.
    HandleConsentManager::instance->CheckConsent("no date");
    game->Wait(0.2);
    EXPECT_FALSE(game->HasControl("btConsentNo"));
}

TEST_F(Economy, RemindersWaitLongerEachTime)
{
    StartOnDeckChoice();
    auto& reminders = *HandleLocalScheduledMessages::instance;
    // Drops the subscribers the game has added, so a due reminder only sets `raised` and opens
    // nothing over the test.
    HandleLocalScheduledMessages::OnLocalMessageActive.Clear();
    bool raised = false;
    HandleLocalScheduledMessages::OnLocalMessageActive.Add(&listener,
                                                           [&](const std::string&) { raised = true; });
    // Writes a record due the given number of days from now; the doubled braces are fmt's way to
    // print one. Texts are compared exactly, which works because no game time passes while the
    // rows run.
    const auto record = [](int counter, int days) {
        return fmt::format(R"({{"counter": {},"timeStamp": {}}})", counter,
                           Time::WallSeconds() + days * 86400);
    };
    const std::string story = "remindStoryMode", permission = "remindPermissionsNotification";

    struct Case {
        std::string type, before;
        int logins;
        bool due;
        std::string after;
    };
    // A reminder that fires counts up and waits three days for each count: 2 becomes 3 with 9
    // days, and 3 becomes 4 with 12. After 7 the count goes back to 2 with 6 days. Damaged text
    // starts again at 1 with 2 days and raises nothing, and a record due this very second is not
    // yet due. The permission reminder also needs 10 logins; at 9 its record stays as it was.
    for (const Case& c : {Case{story, "{damaged", 1, false, record(1, 2)},
                          {story, record(1, 0), 1, false, record(1, 0)},
                          {story, record(2, -1), 1, true, record(3, 9)},
                          {story, record(7, -1), 1, true, record(2, 6)},
                          {permission, record(3, -1), 9, false, record(3, -1)},
                          {permission, record(3, -1), 10, true, record(4, 12)}}) {
        SCOPED_TRACE(c.before);
        Settings::SetString(c.type, c.before);
        User::LOGIN_COUNT = c.logins;
        reminders.CheckScheduledLocalMessage(c.type);
        // Taking the flag also clears it, so one row's reminder cannot count for the next.
        EXPECT_EQ(std::exchange(raised, false), c.due);
        EXPECT_EQ(Settings::GetString(c.type), c.after);
    }

    Manager().CreatePopUpRemindPermissionsNotif();
    Press({"btAccept", "btAllow"});
    EXPECT_FALSE(game->HasMenu("PopUpRemindNotif"));
    // The statuses are read through a separate object, so they have to come from what was stored.
    const platform::StoredNotifications nextRun;
    game->Run("skip 345600"); // four days
    EXPECT_EQ(nextRun.StatusOf(1001), platform::Notifications::Status::Delivered);
    EXPECT_EQ(nextRun.StatusOf(1002), platform::Notifications::Status::Scheduled);
}

TEST_F(Economy, ASocialIdentityIsMadeAttachedAndUsedForTheNextLogin)
{
    StartAtHome();
    HandleLogin::LoginWithFacebook(false, false);
    // Cancelling must leave nobody signed in and set the time running again.
    Press({"btSocialCancel"});
    EXPECT_FALSE(FacebookManager::isFBLoggedIn());
    EXPECT_EQ(Time::Scale(), 1);

    HandleLogin::LoginWithFacebook(false, false);
    Press({"inputSocialName"});
    game->Type("Ada Rossi");
    Press({"btSocialSignIn"});
    // Called for its fetch and its wait, which give the sign-in time to finish; the balances are
    // not used.
    FetchBalances();
    const auto token = FacebookManager::GetCurrentAccessToken();
    ASSERT_TRUE(token);
    // Only the first word of the typed name becomes the player's name.
    EXPECT_EQ(User::PLAYER_NAME, "Ada");
    EXPECT_EQ(User::AVATAR_NAME, "fb_" + token->userId);

    Manager().SetAvatarImage(User::AVATAR_NAME, true);
    const std::string profile = User::PROFILE_ID;
    int logins = 0;
    HandleLogin::OnSuccessAuth.Add(&listener, [&](const std::string&, bool) { ++logins; });
    // Starts the login over with the identity now stored. The listener was added just before, so
    // it counts this login alone, and the same profile id shows that the identity belongs to the
    // existing profile.
    HandleLogin::Initialize();
    game->Wait(0.5);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(User::PROFILE_ID, profile);
    EXPECT_TRUE(User::IMAGE_FB);
    // The cancelled attempt at the start of the test must still be on record after the later
    // successful one.
    EXPECT_THAT(*DataFolder::Read(platform::EventFile::FileName),
                testing::HasSubstr(R"("resultFBLogin":"cancelled")"));
}

TEST_F(Economy, TheEventFileStaysBounded)
{
    StartOnDeckChoice();
    // The events carry 400,000 characters between them. Since value() throws on a file that is
    // absent, the loop below also proves that an older file was made.
    for (int i = 0; i < 400; ++i) HandleAnalytics::FBLogin(std::string(1000, 'x'));
    for (const char* name : {platform::EventFile::FileName, platform::EventFile::OlderFileName})
        EXPECT_LE(DataFolder::Read(name).value().size(), platform::EventFile::SizeLimit);
}
