/*
 * Drives the screens that are there for testing, and a few that play rarely reaches, by opening
 * the game directly on a scene and pressing its controls by name. Results are read from the
 * screen, from the player's state in memory, or from the backend's databases. Open must come first
 * in each test, since it creates the game that everything else uses.
 */
#include "harness/Test.h"
#include "online/BrainCloudServicesMulti.h"
#include "screens/ScreensFixture.h"
#include "state/model/Player.h"

namespace {

class Harness : public ScreensFixture {
protected:
    void Open(const std::string& scene, const std::string& control)
    {
        game.emplace(Options{.dataDir = data.Path(), .scene = scene});
        game->Wait(6); // the first login, and the screen that follows it
        WaitForFirstScreen(*game, control);
    }
};

} // namespace

TEST_F(Harness, TheStoryButtonsAdvanceAndResetTheProgress)
{
    // Reads the saved progress straight from the backend, so the buttons are checked by what was
    // stored and not only by what is shown.
    const std::string progress = "SELECT json_extract(state, '$.story.it.next') FROM profiles";
    Open("multiTest", "Win");
    EXPECT_TRUE(game->HasText("Coins: "));
    Press({"Win"});
    EXPECT_TRUE(game->HasText("World: it"));
    EXPECT_THAT(AtBackend(progress), testing::ElementsAre("1"));
    Press({"Reset"});
    EXPECT_THAT(AtBackend(progress), testing::ElementsAre("0"));
}

TEST_F(Harness, ACandidatesRowStartsAMatch)
{
    Open("multiTest", "BuildList");
    Press({"BuildList", "BuildList", "RTT", "Assunta"});
    EXPECT_EQ(Tessavo::Game::Player::Instance.CurrentOpponent->Name, "Assunta");
    // Opened directly, to see that the press left exactly one match at the backend.
    SQLite::Database matches((data.Path() / "matches.sqlite").string());
    EXPECT_EQ(matches.execAndGet("SELECT count(*) FROM matches").getInt(), 1);
}

TEST_F(Harness, TheBotComesAfterTenSecondsUnlessAStepHasFailed)
{
    Open("testMulti", "Play");
    int matches = 0;
    BrainCloudServicesMulti::OnSuccessMatchMaking.Add(&listener, [&](const Json&) { ++matches; });
    Press({"Play"});
    // Eight seconds is still too early for the bot; three more make eleven, past its ten.
    game->Wait(8);
    EXPECT_EQ(matches, 0);
    game->Wait(3);
    EXPECT_EQ(matches, 1);

    // Play is pressed without a link, so a step of the search fails. The link is back for the full
    // eleven seconds, and still no second match may come.
    game->Run("link off");
    Press({"Play"});
    game->Run("link on");
    game->Wait(11);
    EXPECT_EQ(matches, 1);
}

TEST_F(Harness, ASpinOpensTheWheel)
{
    Open("testServices", "SpinWheel");
    Press({"UserInfo", "SpinWheel"});
    EXPECT_TRUE(game->HasMenu("PopUpWheel"));
}

TEST_F(Harness, RebuildingThePrototypeMapLeavesTwentyCities)
{
    Open("prototypeMap", "BuildList");
    Press({"BuildList"});
    const auto markers =
        engine::Scenes::FindComponent<Tessavo::UI::Manager::Story::Test>()->GetNode().Children();
    // Markers left over from an earlier build would push the count above twenty.
    EXPECT_EQ(std::ranges::count_if(markers, [](const auto& node) { return node->name == "city"; }), 20);
}

TEST_F(Harness, TheLibrarysCityMapOpensItsCityAgainAndLeadsBack)
{
    Open("cityMap", "Open");
    Press({"Open"});
    game->WaitForScene("storyMode1");
    game->Wait(1);
    EXPECT_FALSE(game->HasControl("opponent2"));
    // Opening and closing twice shows that the menu can be used again; the press further down
    // opens it a third time.
    for (int visit = 0; visit < 2; ++visit) Press({"city1", "btCloseCityMenu"});
    auto& opponent = Tessavo::Game::Player::Instance.CurrentOpponent;
    // Cleared first, so that an opponent found afterwards can only come from the press.
    opponent.reset();
    Press({"city1", "opponent2"});
    ASSERT_TRUE(opponent);
    EXPECT_EQ(opponent->AILevel, 0);        // not the boss
    EXPECT_EQ(game->Scene(), "storyMode1"); // the sibling game's table is not there
    Press({"btCloseCityMenu", "btBack"});
    game->WaitForScene("main");
}

TEST_F(Harness, TheGeneralLeaderboardsScrollToThePlayersRow)
{
    Open("leaderboards", "Test");
    Press({"Test"});
    // Gives the board time to scroll before its rows are looked for.
    game->Wait(1.5);
    EXPECT_TRUE(game->HasText("540"));
    Press({"toggleMulti"});
    game->Wait(0.5);
    EXPECT_TRUE(game->HasText("840"));
    EXPECT_FALSE(game->HasText("1.000"));
}
