/*
 * Drives a whole game through start-up and login and checks what the player sees and what the
 * global models hold afterwards. Where `server` is set, the backend is a process that tests stop
 * and start; otherwise they cut and restore the connection with the commands "link off" and "link
 * on". A test prepares the data folder, content or database it needs, starts the game and lets
 * game time pass until a menu, a login or the channel is there.
 */
#include "backend/AccountFixture.h"
#include "backend/HandleLogin.h"
#include "engine/render/Texture.h"
#include "platform/backend/Wire.h"
#include "shell/LoaderDeck.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "state/Globals.h"
#include "state/config/ConfigTorneo.h"
#include "state/config/Configs.h"
#include "state/model/Player.h"

#include <csignal>

using engine::DataFolder;
using engine::Settings;

OVER_BOTH_ROADS(Login);

TEST_P(Login, AFirstStartMakesAProfileAndFillsBothModels)
{
    Start();
    // The login is not there yet at 0.4 s, so a wait of 4 s that follows it ends after 4.4 s at
    // the earliest. At 0.4 + 3.8 = 4.2 s the loading menu must therefore still be open.
    game->Wait(0.4);
    EXPECT_FALSE(BCConfig::Available());
    game->Wait(3.8);
    EXPECT_TRUE(game->HasMenu("PopUpLoadingMenu")) << "a new player waits 4 s";
    WaitForStartUp();

    EXPECT_TRUE(User::NEW_USER && Globals::FIRST_TIME && Globals::LOGGED);
    EXPECT_EQ(User::USER_LEVEL, 1);
    EXPECT_GT(USER_COINS::BALANCE, 0);
    EXPECT_EQ(Tessavo::Game::Player::Instance.Coins.Value(), USER_COINS::BALANCE);
    EXPECT_TRUE(Configs::Instance.coinsConfig);
    EXPECT_TRUE(BrainCloudServicesGeneral::IsRTT_Ready());
    EXPECT_TRUE(Globals::DECK_TEXTURE);
    EXPECT_TRUE(DataFolder::Has("remote-config.json"));
    EXPECT_FALSE(HandleLogin::firstAttemptAuth);
}

TEST_P(Login, WithoutAConnectionTheLastProfileShowsUntilARetrySucceeds)
{
    // The first run leaves a profile and a deck in the data folder, without which there would be
    // nothing to show while the link is off.
    RunOnce(data.Path());
    Start();
    game->Run("link off");
    WaitForStartUp();
    EXPECT_FALSE(BCConfig::Available() || Globals::FIRST_RUN || Configs::Instance.coinsConfig);
    EXPECT_TRUE(Globals::DECK_TEXTURE) << "from the cache";
    const std::string name = User::PLAYER_NAME;
    const int coins = USER_COINS::BALANCE;
    EXPECT_GT(coins, 0);

    game->Run("link on");
    WaitForLogin();
    // Pins the moment of the retry that succeeds: the login has to arrive between 16 and 17 s of
    // game time.
    EXPECT_NEAR(engine::Time::Now(), 16.5, 0.5);
    EXPECT_FALSE(User::NEW_USER);
    EXPECT_EQ(User::LOGIN_COUNT, 2);
    EXPECT_EQ(User::PLAYER_NAME, name);
    game->WaitUntil("the channel", BrainCloudServicesGeneral::IsRTT_Ready);
}

TEST_P(Login, AFirstStartWithTheBackendDownGoesOnOffline)
{
    // A server is stopped before the game starts, so that even the first request fails. The link
    // command goes through `game`, so on the other road it can only follow Start.
    if (server) server->Stop(SIGTERM);
    Start();
    if (!server) game->Run("link off");
    WaitForStartUp();
    EXPECT_EQ(User::PLAYER_NAME, "PLAYER_OFFLINE");
    EXPECT_FALSE(InitializeRemoteServices::isInitialized);

    // What the game keeps stays as it is; the player reads their own language.
    game->Press("btContinue");
    game->Press("btPlay");
    game->WaitForMenu("HomeMenu");
    EXPECT_TRUE(game->HasText("Offline") && game->HasText("Beginner"));
    EXPECT_FALSE(game->HasText("PLAYER_OFFLINE") || game->HasText("Principiante"));
    EXPECT_EQ(User::PLAYER_NAME, "PLAYER_OFFLINE");
    EXPECT_EQ(ConfigTorneo::DEFAULT_TITLE, "Principiante");
}

TEST_P(Login, ABanShowsItsDialogAndFillsNothing)
{
    RunOnce(data.Path());
    RunSql("UPDATE profiles SET banned = 1");
    Start();
    game->WaitForMenu("PopUpBan");
    EXPECT_FALSE(Globals::LOGGED);
    EXPECT_EQ(User::PROFILE_ID, "");
}

// Content that offers version 127 and asks for `minimum` at least; this build is 126.
void CopyWithNewerVersion(const std::filesystem::path& from, const std::filesystem::path& to, int minimum)
{
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    Json configs = ParseJson(engine::ReadFile(to / "configs.json").value());
    // Replaces the whole GameVersion entry, so members it had in the copied file are gone; the
    // other entries stay.
    configs["GameVersion"] = {{"AND_LAST_VERSION", 127}, {"AND_MINIMUM_VERSION", minimum}};
    engine::ReplaceFile(to / "configs.json", ToText(configs));
}

TEST_P(Login, AnOldVersionIsToldToUpdate)
{
    const TemporaryFolder newer;
    // std::exchange hands over the old content folder as the source and points `content` to the
    // new one in the same step. A server that already runs was started with the old folder, hence
    // the restart. `newer` has to live until the test ends.
    CopyWithNewerVersion(std::exchange(content, newer.Path()), newer.Path(), 126);
    server.reset();
    StartServer();

    StartAndLogIn();
    // The minimum of 126 equals this build, so the update is only offered: 126 is below the last
    // version, 127, but not below the minimum.
    EXPECT_FALSE(User::FORCE_UPDATE);
    game->WaitForMenu("popUpdate");
    EXPECT_TRUE(game->HasText("Would you like to update"));
    game->Wait(2);
    EXPECT_FALSE(game->HasMenu("PopUpDailyReward")) << "the reward waits for the answer";
    game->Tap("btNo");
    game->WaitForMenu("PopUpDailyReward");
}

TEST_P(Login, AVersionBelowTheMinimumCannotGoOn)
{
    const TemporaryFolder newer;
    // With a minimum of 127, build 126 is too old, and the dialog leaves no way to refuse.
    CopyWithNewerVersion(std::exchange(content, newer.Path()), newer.Path(), 127);
    server.reset();
    StartServer();

    StartAndLogIn();
    EXPECT_TRUE(User::FORCE_UPDATE);
    EXPECT_TRUE(game->HasText("You need the new version"));
    EXPECT_FALSE(game->HasControl("btNo") || game->HasControl("btClose"));
    game->Wait(2);
    EXPECT_FALSE(game->HasMenu("PopUpDailyReward"));
}

TEST_P(Login, ALostLoginAndALongAbsenceBothLogInAgain)
{
    StartAndLogIn();
    // The game still holds its login, but the backend no longer knows it. GetCurrency is the
    // request that finds this out and sets off the new login.
    RunSql("DELETE FROM logins");
    BrainCloudServices::instance->GetCurrency();
    game->Wait(0.2);
    EXPECT_FALSE(BCConfig::Available());
    WaitForLogin();

    const auto leaveFor = [&](const std::string& seconds) {
        game->Run("focus off");
        game->Run("skip " + seconds);
        game->Run("focus on");
        game->Wait(0.5);
    };
    // The two absences lie on either side of a limit near 1140 s: 1139 s goes by unnoticed, while
    // 1141 s opens the loading menu and logs in again.
    leaveFor("1139");
    EXPECT_FALSE(game->HasMenu("PopUpLoadingMenu"));
    leaveFor("1141");
    EXPECT_TRUE(game->HasText("Reconnecting"));
    game->Wait(5.2);
    EXPECT_FALSE(game->HasMenu("PopUpLoadingMenu"));
    EXPECT_EQ(User::LOGIN_COUNT, 3);
}

TEST_P(Login, TheChannelKeepsItsHeartbeatAndComesBackAfterADrop)
{
    StartAndLogIn();
    std::vector<int> failures;
    BrainCloudServicesGeneral::OnFailEnableRTT.Add(
        &listener, [&](int status, const std::string&) { failures.push_back(status); });
    BrainCloudServicesGeneral::SetTimerHeartRTT(1);
    game->Wait(12);
    EXPECT_THAT(failures, testing::IsEmpty());

    if (server)
        server->Stop(SIGKILL);
    else
        game->Run("link off");
    game->WaitUntil("the drop", [&] { return !failures.empty(); });
    EXPECT_FALSE(BrainCloudServicesGeneral::IsRTT_Ready());
    StartServer();
    game->Run("link on");
    game->WaitUntil("the channel", BrainCloudServicesGeneral::IsRTT_Ready, 8);
    // The attempts to reopen the channel raise no further failure: one drop gives exactly one 900.
    EXPECT_THAT(failures, testing::ElementsAre(900));
}

TEST_P(Login, AChannelRefusedForAnUnknownLoginLogsInAgainAndOpensWithTheNewOne)
{
    StartAndLogIn();
    game->Wait(3); // for the daily prize's one request
    const int logins = User::LOGIN_COUNT;
    std::vector<int> failures;
    BrainCloudServicesGeneral::OnFailEnableRTT.Add(
        &listener, [&](int status, const std::string&) { failures.push_back(status); });
    if (server)
        server->Stop(SIGTERM);
    else
        game->Run("link off");
    game->WaitUntil("the drop", [&] { return !failures.empty(); });
    // The rows go while the channel is down, so the game meets the unknown login when it
    // reconnects, with a refusal of 403 after the 900 of the drop.
    RunSql("DELETE FROM logins");
    StartServer();
    game->Run("link on");

    // Nothing but the channel learns that the login is gone: no request is sent meanwhile.
    game->WaitUntil(
        "a new login and its channel",
        [&] { return User::LOGIN_COUNT > logins && BrainCloudServicesGeneral::IsRTT_Ready(); }, 40);
    EXPECT_EQ(User::LOGIN_COUNT, logins + 1);
    EXPECT_TRUE(BCConfig::Available());
    // ASSERT, because front() must not be called on an empty list.
    ASSERT_THAT(failures, testing::Contains(403));
    EXPECT_EQ(failures.front(), 900) << "a network failure stays one";
}

TEST_P(Login, ADamagedDeckIsReplacedAndAnAbandonedOneIgnored)
{
    Start();
    const std::string cached = Util::EncodeFromString("napoletane");
    // Written before the deck has loaded, under the encoded name that the cache uses, so that the
    // loader comes upon the damaged file.
    DataFolder::Write(cached, "not a deck");
    game->WaitUntil("the deck", [] { return bool(Globals::DECK_TEXTURE); });
    EXPECT_NE(DataFolder::Read(cached), "not a deck");

    const std::string favourite = Globals::DECK_TEXTURE->Bytes();
    // The second selection follows before the first load can finish. What arrives for siciliane no
    // longer matches SELECTED_DECK and must reach neither the texture nor the cache, so the bytes
    // stay those of napoletane.
    for (const char* deck : {"siciliane", "napoletane"}) {
        Globals::SELECTED_DECK = deck;
        LoaderDeck::instance->LoadFavouriteDeck();
    }
    game->Wait(0.5);
    ASSERT_TRUE(Globals::DECK_TEXTURE);
    EXPECT_TRUE(Globals::DECK_TEXTURE->Bytes() == favourite);
    EXPECT_FALSE(LoaderDeck::ExistLocalDeck("siciliane"));
}

TEST_P(Login, ASwitchOfProfileEndsItsWaitAndKeepsTheChannel)
{
    StartAndLogIn();
    const std::string first = User::PROFILE_ID;
    const auto manager = Util::Get_UI_Manager();
    manager->OpenWaitOverlay();
    manager->AddListenerAuthPhase();
    HandleLogin::firstAttemptAuth = true;
    HandleLogin::FB_BrainCloudAuthentication({"100200300", "a-token-of-the-social-network"}, true);
    WaitForStartUp();
    EXPECT_NE(User::PROFILE_ID, first);
    EXPECT_TRUE(Globals::LOGGEDFB);
    EXPECT_TRUE(BrainCloudServicesGeneral::IsRTT_Ready());
}

// Only a server can have a second player.
using Push = AccountFixture;
INSTANTIATE_TEST_SUITE_P(, Push, testing::Values(Road::Server));

TEST_P(Push, AFriendRequestReachesALoggedInPlayerAsABanner)
{
    StartAndLogIn();
    // Calls the backend directly, outside the game's own client, so the game keeps its own login.
    // Waiting through `game` keeps the game running meanwhile.
    const auto call = [&](const char* operation, const std::string& token, const Json& arguments) {
        const engine::WebRequest request(address + platform::wire::CallPath,
                                         {platform::wire::Request(operation, token, arguments)});
        game->WaitUntil("the other player's call", [&] { return request.IsDone(); });
        return ParseJson(request.Body());
    };
    const Json other = call("authenticate", "",
                            {{"type", "Email"},
                             {"externalId", "the-device-of-another-player"},
                             {"secret", "s"},
                             {"forceCreate", true}});
    call("runScript", other["token"],
         {{"name", "scripts/APIs"},
          {"request", JsonStringServices::FormatJsonInviteFriend(User::PROFILE_ID, "", "", false)}});

    game->WaitForText(other["data"]["playerName"]);
    EXPECT_EQ(Settings::GetString("inviteNotifications"), "true");
}
