/*
 * Checks the profile screen: its statistics, the player's name, the choice of avatars and the
 * achievement icons. The two Statistics tests call pure functions, while the others open the
 * screen through ScreensFixture and then reach into ProfileMenu to set up or read what the driver
 * does not show. The icon tests fill the list from an altered copy of the tournament table, which
 * leaves the shared one as it was.
 */
#include "engine/storage/DataFolder.h"
#include "engine/ui/Kit.h"
#include "screens/ScreensFixture.h"
#include "screens/profile/AchievementElement.h"
#include "screens/profile/AchievementList.h"
#include "screens/profile/ProfileMenu.h"
#include "screens/profile/ProfileTabs.h"
#include "shell/view/Scaffold.h"
#include "state/User.h"

using Mode = PlayerPanelStats::Mode;

namespace {

using Profile = ScreensFixture;

TEST(Statistics, TheWinRateRoundsHalfToEven)
{
    // Halves go to the even neighbour: 1 of 8 is 12.5 and becomes 12, while 3 of 8 is 37.5 and
    // becomes 38. No games at all give 0 instead of a division by zero.
    const std::array<int, 3> cases[] = {{0, 0, 0}, {1, 8, 12}, {3, 8, 38}, {2, 3, 67}, {5, 5, 100}};
    for (const auto& [won, played, percent] : cases)
        EXPECT_EQ(PlayerPanelStats::WinPercentage(won, played), percent) << won << " of " << played;
}

TEST(Statistics, TiesGoToSingleAndThenToOnline)
{
    const auto mostPlayed = [](int single, int multi, int story) {
        return PlayerPanelStats::MostPlayed(
            {{"single_games_played", single}, {"multi_games_played", multi}, {"story_games_played", story}});
    };
    // With equal counts single beats online and online beats story, so story has to be strictly
    // ahead to win.
    EXPECT_EQ(mostPlayed(2, 2, 2), Mode::Single);
    EXPECT_EQ(mostPlayed(1, 2, 2), Mode::Multi);
    EXPECT_EQ(mostPlayed(1, 1, 2), Mode::Story);
}

TEST_F(Profile, NamesTheTierAndOpensOnTheModeMostPlayed)
{
    StartAtHome();
    UserStats::story_games_played = 99; // stale: the choice waits for the user info
    Press({"btProfile"});
    EXPECT_EQ(Manager().profileMenu->currentTorneo->Text(), "Beginners");
    EXPECT_TRUE(Manager().profileMenu->tabs->toggleSingle->IsOn());

    UserStats::multi_games_played = 1200;
    UserStats::multi_games_won = 450;
    // Puts the menu back in the state of having just been opened, so that the update raised next
    // is taken like the first one.
    Manager().profileMenu->onOpen = true;
    User::OnUpdateDataUser.Raise();
    game->Wait(0.1);
    // 450 of 1200 is 37.5, shown as 38%, and thousands are grouped with a dot.
    EXPECT_TRUE(game->HasText("1.200") && game->HasText("38%"));
}

TEST_F(Profile, ANameThatIsRefusedStaysInTheField)
{
    StartAtHome();
    const std::string oldName = User::PLAYER_NAME;
    Press({"btProfile", "ifUsername"});
    EXPECT_FALSE(game->HasControl("btSave"));
    // Two letters but three bytes in UTF-8, so a length counted in bytes would differ from the one
    // the player sees.
    game->Type("Zò");
    Press({"btSave"});
    EXPECT_TRUE(game->HasMenu("PopUpErrorLenghtName"));

    Press({"btOk", "ifUsername"});
    // The refused text is still in the field, so one more letter makes it "Zòe". That is long
    // enough, and the save now fails at the link instead.
    game->Type("e");
    game->Run("link off");
    game->Tap("btSave");
    game->WaitForMenu("PopUpErrorConnectionSaveProfile");
    EXPECT_EQ(Manager().profileMenu->ifUsername->Text(), "Zòe");
    EXPECT_EQ(User::PLAYER_NAME, oldName);
}

TEST_F(Profile, TheChooserHoldsOneGenderAtATime)
{
    StartAtHome();
    Press({"btProfile", "btAvatar", "femaleToggle"});
    const engine::Node& list = Manager().profileMenu->contentListAvatar->GetNode();
    // The 18 pictures of one gender share the list with one other child.
    EXPECT_EQ(list.ChildCount(), 1 + 18);
    EXPECT_TRUE(list.Find("f_18") && !list.Find("m_01"));

    Press({"btAvatar", "btAvatar"});
    // Pictures left over from the other gender would make this 37.
    EXPECT_EQ(list.ChildCount(), 1 + 18);
    EXPECT_TRUE(list.Find("m_18") && !list.Find("f_01"));
}

TEST_F(Profile, OnlyAFinishedIconIsCached)
{
    StartAtHome();
    Press({"btProfile", "tabTrophies"});
    AchievementList::Table tornei = HandleAchievements::dictTornei;
    tornei.at("1").imageUrl += ".missing";
    // A new version gives the icon a new file name, so the copy stored under the old version
    // cannot stand in for it.
    tornei.at("1").versionImg = "2";
    // Put into the file name as it is, this version would lead out of the name's own folder part
    // and end at "escape.png".
    tornei.at("2").versionImg = "/../escape";
    AchievementList& list = *Manager().profileMenu->tabs->achievements;
    list.Populate(tornei, {}, {});
    game->Wait(0.5);
    // An icon that fails still leaves its element in the list.
    EXPECT_EQ(list.GetNode().GetAllInChildren<AchievementElement>().size(), 3u);

    Press({"btBack"});
    EXPECT_TRUE(engine::DataFolder::Has("principianti_version_1.png"));
    EXPECT_FALSE(engine::DataFolder::Has("regionale_version_2.png"));
    EXPECT_FALSE(engine::DataFolder::Has("escape.png"));
}

TEST_F(Profile, AnIconThatCouldNotBeDownloadedShowsThePlaceholder)
{
    StartAtHome();
    Press({"btProfile", "tabTrophies"});
    AchievementList::Table tornei = HandleAchievements::dictTornei;
    tornei.at("1").imageUrl += ".missing";
    AchievementList& list = *Manager().profileMenu->tabs->achievements;
    list.Populate(tornei, {}, {});
    game->Wait(0.5);

    const engine::Sprite placeholder = engine::LoadSprite(view::missingPicture);
    // An empty placeholder would make the comparisons below meaningless.
    ASSERT_TRUE(placeholder);
    const auto tiles = list.GetNode().GetAllInChildren<AchievementElement>();
    // Stops here on a wrong count, as the loop would pass without a single tile.
    ASSERT_EQ(tiles.size(), 3u);
    for (const engine::Ref<AchievementElement>& tile : tiles) {
        const engine::Sprite& shown = tile->imgAchiev->sprite;
        if (tile->data.id == tornei.at("1").id)
            EXPECT_EQ(shown, placeholder);
        else
            EXPECT_TRUE(shown && shown != placeholder) << tile->data.id;
    }
}

} // namespace
