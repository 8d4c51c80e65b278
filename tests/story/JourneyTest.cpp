/*
 * Plays the story mode through a driven game, from the home screen over the world chooser and the
 * map to a series of games and back. Tests prepare a situation by editing the stored profile,
 * press controls by name, then compare the screen, the game's statics and the backend's database.
 * An edit has to come before the step that makes the game read it, so it stands ahead of entering
 * a world or starting the game. Series are mostly decided by setting points, which leaves rewards,
 * hearts, stars and the walk on the map as the things under test.
 */
#include "driver/DriverProcess.h"
#include "economy/ads/HandleVideoReward.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "shell/widgets/BarCoins.h"
#include "state/User.h"
#include "state/model/Player.h"
#include "story/StoryFixture.h"
#include "story/UI_ManagerStory.h"
#include "story/map/LevelButton.h"
#include "story/map/RotateAvatar.h"
#include "story/popups/PopUpRemind.h"

#include <map>
#include <set>
#include <sstream>

using Story = StoryFixture;
using Match = GameManagerBriscolaStory;
using Tessavo::Game::Player;

namespace {

using Balances = std::map<BarCoins::TYPE_COINS, std::set<std::string>>;

// What every currency bar on the screen shows, by the currency that it counts.
Balances ShownBalances()
{
    Balances shown;
    // Bars that agree collapse into one entry of the set; a stale bar adds a second text and so
    // breaks the comparison with the backend.
    for (const auto& bar : engine::Scenes::FindComponents<BarCoins>())
        shown[bar->typeCoins].insert(bar->textCoins->Text());
    return shown;
}

} // namespace

TEST_F(Story, AWonSeriesCostsAHeartEarnsTheStarAndSurvivesARestart)
{
    OpenChooser();
    EnterPastTutorial("it");
    const int hearts = User::HEARTS;
    // The boss is still locked here, so pressing him shows the hint and leaves the first opponent
    // selected.
    Press({"btAvatar", "boss"});
    EXPECT_TRUE(game->HasText("Beat the earlier opponents"));
    EXPECT_EQ(Player::Instance.CurrentOpponent->Name, "Remo");

    // A series runs to three wins. The draw counts for neither side, and two losses are still few
    // enough for the star in this city.
    PlaySeries("WLDLWW");
    // An ordinary opponent pays the city's subRewards; the boss in the next test pays its rewards.
    EXPECT_EQ(Match::instance->GetWinPrize().coins, Match::currentCity.subRewards.coins);
    EXPECT_EQ(Match::instance->GetWinPrize().star, WinPrize::Star::EarnedNow);
    ReturnToMap();
    EXPECT_TRUE(game->HasMenu("PopUpLevel"));
    EXPECT_FALSE(game->HasMenu("popTutorial"));
    EXPECT_EQ(Player::Instance.CurrentOpponent->Name, "Delfina");
    EXPECT_EQ(User::HEARTS, hearts - 1);
    EXPECT_EQ(Map::Instance->activeButton->listStars, (std::vector{1, 0, 0}));

    // The faults are read now because the reset below destroys the game. It has to be gone before
    // a second one opens the same data folder.
    EXPECT_THAT(game->Faults(), testing::IsEmpty());
    game.reset();
    DriverProcess again(data.Path(), {"--scene", "main"});
    WaitForFirstScreen(again, "btPlay");
    again.WaitUntil("the chooser", [&] {
        if (!again.HasMenu("StoryChoiceMenu")) PressAll(again, {"next", "btPlay"});
        return again.HasMenu("StoryChoiceMenu");
    });
    again.Press("world_it");
    // The one star out of sixty can only come from stored data, since this game has played nothing
    // yet.
    again.WaitForText("1/60");
}

TEST_F(Story, ABeatenBossOpensTheRoadAndAReplayMovesNothing)
{
    OpenChooser();
    // `next` counts the opponents already beaten, three to a city: 2 leaves the boss of the first
    // city, and 60 completes Italy's twenty cities.
    SetAtBackend("story", R"({"it": {"next": 2, "stars": []}})");
    EnterPastTutorial("it");
    game->Press("btContinue");
    PlaySeries("WWW");
    EXPECT_EQ(Match::instance->GetWinPrize().coins, Match::currentCity.rewards.coins);
    ReturnToMap();

    const auto distanceTo = [](int city) {
        return glm::distance(Map::Instance->Avatar->GetNode().Position(),
                             Map::Instance->mapLevelButtons[city]->GetNode().Position());
    };
    // The walk is caught halfway: after this second the avatar is more than 5 units from both
    // cities, and 2.5 seconds later it stands at city 1. The continue button has to stay away
    // until it arrives.
    game->Wait(1);
    EXPECT_FALSE(game->HasControl("btContinue"));
    EXPECT_GT(std::min(distanceTo(0), distanceTo(1)), 5);
    game->Wait(2.5);
    EXPECT_LT(distanceTo(1), 1);
    EXPECT_TRUE(game->HasControl("btContinue"));

    // City 0 is already beaten, so this series is a replay: it pays no gems and leaves the top
    // city at 1 and the progress there at 0.
    Map::Instance->OnPressedLevelButton(0);
    game->Press("opponent2");
    PlaySeries("WWW");
    EXPECT_EQ(Match::instance->GetWinPrize().gems, 0);
    ReturnToMap();
    EXPECT_EQ(Map::topPassedLevel, 1);
    EXPECT_EQ(Player::Instance.GetProgress()->subLvl, 0);
    // The edited profile had no stars, so the first place stays 0. The boss's star came from the
    // first series and the middle one from the replay, which can still earn a star.
    EXPECT_EQ(Map::Instance->mapLevelButtons[0]->listStars, (std::vector{0, 1, 1}));
}

TEST_F(Story, ALostSeriesTakesTheLastHeartAndTimeBringsOneBack)
{
    OpenChooser();
    // SetHearts also sets the next heart to 600 seconds after the game's starting time, which the
    // skip further down is sure to reach.
    SetHearts(1);
    EnterPastTutorial("it");
    game->Press("btContinue");
    PlaySeries("LLL");
    ReturnToMap();
    // Losing the series also drops the progress entry.
    EXPECT_FALSE(Player::Instance.GetProgress());
    EXPECT_TRUE(game->HasText("Next heart in"));

    game->Press("btPlay");
    game->WaitForMenu("popNoHearts");
    EXPECT_FALSE(User::BUSY_FOR_INVITE);
    game->Press("btClose");
    game->Run("skip 600");
    Press({"btContinue", "btPlay"});
    game->WaitForScene("table");

    WaitForMyTurn();
    // This game is played card by card, so the sum checks the real counting: the cards of a
    // Briscola deck are worth 120 points together.
    playing::PlayGame(*game);
    EXPECT_EQ(Match::instance->playersPoint[0] + Match::instance->playersPoint[1], 120);
}

TEST_F(Story, OnlyItsOwnVideoGivesAHeart)
{
    OpenChooser();
    SetHearts(0);
    EnterPastTutorial("it");
    Press({"btContinue", "btPlay", "btVideo"});
    // A reward raised under another name must not count for the heart, even while the player is
    // asking for one.
    HandleVideoReward::OnEventUserEarnedVideoReward.Raise("Drop_Coins");
    game->Wait(0.5);
    // max gives a single row however many profiles the table holds.
    const std::string hearts = "SELECT max(json_extract(state, '$.hearts')) FROM profiles";
    EXPECT_THAT(AtBackend(hearts), testing::ElementsAre("0"));

    game->WaitUntil("the city", [&] {
        game->Wait(1);
        // The ad is closed only once the backend has counted the heart, so an early close button
        // cannot end the video before its reward.
        if (AtBackend(hearts)[0] == "1" && game->HasControl("btCloseAd")) game->Tap("btCloseAd");
        return game->HasMenu("PopUpLevel");
    });
    EXPECT_THAT(AtBackend(hearts), testing::ElementsAre("1"));
}

TEST_F(Story, EuropeOpensAfterItalyAndStartsWithAWalkFromRome)
{
    OpenChooser();
    game->Press("next");
    EXPECT_TRUE(game->HasText("Complete Italy"));
    EXPECT_FALSE(game->HasControl("world_eu"));

    SetAtBackend("story", R"({"it": {"next": 60, "stars": []}})");
    game->Press("previous");
    Enter("it");
    Press({"btClose", "btBack"});
    game->WaitForMenu("StoryChoiceMenu");
    game->Wait(1);
    Enter("eu", 1);
    EXPECT_TRUE(Map::Instance->isMoving);
    game->Wait(3.5);
    // Europe's first button is Rome, which counts as passed on arrival. The top city is therefore
    // 1 without a game, and button 0 opens the panel of a defeated opponent.
    EXPECT_EQ(Map::topPassedLevel, 1);
    Map::Instance->OnPressedLevelButton(0);
    game->WaitForText("Augusto");
    EXPECT_TRUE(game->HasMenu("PopUpLevelDefeated"));
}

TEST_F(Story, TheLastBossAndStarBringBothTrophies)
{
    OpenChooser();
    // Fourteen beaten opponents leave the last of fifteen: 14 is four full cities and two more, so
    // the boss of city index 4. Three straight wins also bring the one missing star.
    SetAtBackend("story", R"({"xms": {"next": 14, "stars": [0,1,2,3,4,5,6,7,8,9,10,11,12,13]}})");
    EnterPastTutorial("xms", 2);
    game->Press("btContinue");
    PlaySeries("WWW");
    ReturnToMap();
    EXPECT_TRUE(game->HasMenu("xms"));
    EXPECT_TRUE(game->HasMenu("popWorldCompleted"));
    EXPECT_TRUE(game->HasText("15/15"));
    // No city follows, so the avatar stays where it is and the top index remains 4.
    EXPECT_FALSE(Map::Instance->isMoving);
    EXPECT_EQ(Map::topPassedLevel, 4);
    // The sum is 2 when both counters have gone up by one.
    const std::string trophies = "SELECT json_extract(state, '$.counters.world_xms_completed') + "
                                 "json_extract(state, '$.counters.world_xms_all_stars') FROM profiles";
    EXPECT_THAT(AtBackend(trophies), testing::ElementsAre("2"));
}

// The heart that the series cost and the prizes that the backend paid for it, the wheel's among them, are on
// the wheel's bars from its first frame, as they are on the map's afterwards.
TEST_F(Story, EveryBarAfterAWonSeriesShowsWhatTheBackendHolds)
{
    const auto held = [this] {
        // The three numbers travel as one text and the stream splits them again. They are
        // formatted as the bars format them, so the result compares directly with ShownBalances.
        const auto row = AtBackend("SELECT json_extract(state, '$.coins.balance') || ' ' || "
                                   "json_extract(state, '$.gems.balance') || ' ' || "
                                   "json_extract(state, '$.hearts') FROM profiles");
        std::istringstream values(row.at(0));
        int coins = 0, gems = 0, hearts = 0;
        values >> coins >> gems >> hearts;
        using enum BarCoins::TYPE_COINS;
        return Balances{{COINS, {Util::ConvertCoinsIntToString(coins)}},
                        {GEMS, {Util::ConvertCoinsIntToString(gems)}},
                        {HEARTS, {Util::ConvertCoinsIntToString(hearts)}}};
    };
    OpenChooser();
    SetAtBackend("story", R"({"xms": {"next": 14, "stars": [0,1,2,3,4,5,6,7,8,9,10,11,12,13]}})");
    EnterPastTutorial("xms", 2);
    game->Press("btContinue");
    const Balances before = ShownBalances();
    // The bars have to agree with the backend beforehand, or a later match would say little about
    // the series.
    ASSERT_EQ(before, held());
    PlaySeries("WWW");

    game->WaitUntil("the wheel", [&] {
        game->Wait(0.1);
        if (game->HasMenu("PopUpWheel")) return true;
        // ReturnToMap would close the wheel as well, so this loop has its own shorter list. After
        // a tap the comma expression yields false, and the screen is looked at afresh.
        for (const char* onward : {"btContinue", "btCloseAd"})
            if (game->HasControl(onward)) return game->Tap(onward), false;
        return false;
    });
    ASSERT_NE(held(), before) << "the series has changed nothing to show";
    EXPECT_EQ(ShownBalances(), held()) << "as the wheel opens";
    game->Wait(1);
    EXPECT_EQ(ShownBalances(), held()) << "before the spin";
    game->Press("btRotate");
    game->WaitUntil("the wheel's end", [&] { return game->Wait(0.5), !game->HasMenu("PopUpWheel"); });
    ReturnToMap();
    EXPECT_EQ(ShownBalances(), held()) << "on the map";
}

TEST_F(Story, AnEarlyPlayerWellIntoItalyIsRemindedOfTheStarsOnce)
{
    {
        // SetAtBackend only updates existing rows, so a first run has to create the profile. The
        // block ends that run before the edits and before the next game opens the folder.
        DriverProcess first(data.Path(), {"--scene", "main"});
        WaitForFirstScreen(first, "btContinue");
    }
    SetAtBackend("createdAt", "1000");
    SetAtBackend("story", R"({"it": {"next": 1, "stars": []}})");
    SetAtBackend("counters.story_games_played", "16");
    game.emplace(Options{.dataDir = data.Path(), .scene = "main"});
    game->WaitForMenu("PopUpRemindStars");
    EXPECT_EQ(engine::Settings::GetInt("remindStars"), 1);
}

TEST_F(Story, AReminderEntersItalyAndAnAbsenceLeavesIt)
{
    // Text that is not a number must not become the threshold.
    PopUpRemindStars::SetThreshold("soon");
    EXPECT_EQ(PopUpRemindStars::DATE_THRESHOLD_STARS, "1715040000");

    StartAtHome();
    Manager().CreatePopUpRemindStory();
    game->Press("btStory");
    WaitForMap();
    EXPECT_TRUE(game->HasText("0/60"));
    // Losing and regaining the focus sends the player from the map back to the main scene.
    game->Run("focus off");
    game->Run("focus on");
    game->WaitForScene("main");
}
