/*
 * Checks how the home screen starts a game, refreshes the user info and fits its side menu to the
 * scene, and how a level's progress is worked out. The screen tests drive the real controls
 * through ScreensFixture, and call the menu's methods directly where a press has to hit a certain
 * panel or moment.
 */
#include "cardgame/table/CCardInput.h"
#include "screens/LevelProgress.h"
#include "screens/ScreensFixture.h"
#include "screens/home/HomeMenu.h"
#include "state/User.h"
#include "state/config/ConfigLevelExp.h"
#include "support/Playing.h"

using testing::ElementsAre;

namespace {

using Home = ScreensFixture;

TEST(LevelProgress, FollowsTheLevelTable)
{
    // This has to come before the rows are added, because they go into a static list.
    EXPECT_EQ(LevelProgress::OfUser().Text(), "0/100") << "without a table";

    for (const int experience : {10, 50, 50, 130})
        ConfigLevelExp::listLevel.push_back({.experience = experience});
    // Progress runs from the row before the level to the level's own row. Level 1 with 20 points
    // lies between 10 and 50, which gives 10/40 and 0.25. Level 2 lies between 50 and 50 and falls
    // back to 0/100, and levels past the last row are full.
    const std::tuple<int, int, const char*, float> cases[] = {
        {0, 5, "5/10", 0.5f},     {1, 20, "10/40", 0.25f}, {2, 50, "0/100", 0}, // equal bounds
        {3, 110, "60/80", 0.75f}, {4, 130, "100/100", 1},  {9, 999, "100/100", 1},
    };
    for (const auto& [level, experience, text, fill] : cases) {
        User::USER_LEVEL = level;
        User::EXPERIENCE_POINTS = experience;
        EXPECT_EQ(LevelProgress::OfUser().Text(), text) << "level " << level;
        // Exact comparison works because these fractions have exact float values.
        EXPECT_EQ(LevelProgress::OfUser().Fill(), fill) << "level " << level;
    }
}

TEST_F(Home, APlayerWhoPrefersOnlinePlayStartsThere)
{
    StartOnDeckChoice();
    Press({"btContinue", "toggleMulti", "btPlay", "next"});
    EXPECT_TRUE(game->HasText("Training"));

    Press({"previous"});
    Manager().homeMenu->PressBtslider(HomeMenu::MODE_SINGLE);
    game->Wait(0.1);
    EXPECT_EQ(game->Scene(), "main") << "a neighbouring panel starts nothing";

    Press({"btPlay"});
    EXPECT_THAT(OpenMenus(), ElementsAre("MultiplayerMenu"));
}

TEST_F(Home, OnlyStaleUserInfoIsRefreshedOnTheWayToTheStory)
{
    StartAtHome();
    Press({"next"});
    game->Run("link off");
    // With the link off, a refresh shows itself as an error. An age of 151 triggers one, and 150
    // does not.
    User::LAST_TIMESTAMP = Util::ConvertToEpochDate(Util::Now()) - 151;
    game->Tap("btPlay");
    game->WaitForText("Story mode needs a connection");
    Press({"btOk"});
    EXPECT_THAT(OpenMenus(), ElementsAre("HomeMenu"));

    User::LAST_TIMESTAMP = Util::ConvertToEpochDate(Util::Now()) - 150;
    // Calling the menu directly keeps the time since the stamp short, as a later press could find
    // the age past 150.
    Manager().homeMenu->PressBtPlay();
    game->Wait(0.5);
    EXPECT_FALSE(game->HasMenu("Error") || game->HasMenu("PopUpLoadingMenu"));
}

TEST_F(Home, TheSideMenuFitsItsScene)
{
    StartAtHome();
    Press({"btMenu"});
    EXPECT_TRUE(game->HasControl("btExit"));
    EXPECT_FALSE(game->HasControl("btOptions") || game->HasControl("btTournaments"));

    Press({"btClose", "btPlay"});
    game->WaitForScene("table");
    Press({"btMenu"});
    EXPECT_FALSE(game->HasControl("btExit") || game->HasControl("btMiniGames"));
    Press({"btProfile"});
    EXPECT_FALSE(game->HasControl("btAvatar") || game->HasControl("ifUsername") ||
                 game->HasControl("btFacebook"));
    Press({"btBack", "btOptions", "btGameOptions"});
    EXPECT_FALSE(game->HasControl("carouselVariants"));
    // The first press closes the game options and the second the options, which uncovers the side
    // menu they were opened from.
    Press({"btClose", "btClose"});
    EXPECT_TRUE(game->HasMenu("BurgerMenu"));

    Press({"btClose"});
    game->WaitUntil("a card to be played", [&] { return playing::PlayCard(*game); });
    game->Wait(0.5);
    // Closing the menus has to give the table its input back.
    EXPECT_TRUE(CCardInput::ENABLE_INPUT_GENERAL);
}

} // namespace
