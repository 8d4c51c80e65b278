/*
 * Checks that a player's choices are stored, announced and restored, and what becomes of a deck's
 * download when the player leaves or turns away. The tests press the controls and then compare the
 * static state in Globals, OptionsGame and User with the stored Settings and with the backend's
 * database. Downloads are caught halfway by changing the scene at once or by cutting the link.
 */
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "screens/ScreensFixture.h"
#include "screens/options/GameOptionsMenu.h"
#include "screens/options/OptionsMenu.h"
#include "state/Globals.h"
#include "state/OptionsGame.h"
#include "state/User.h"

using engine::Settings;

namespace {

using Choices = ScreensFixture;

// Taps a carousel beside its middle panel.
void TurnToNext(Driver& game, const std::string& carousel)
{
    // The carousel is looked up by name in a single look at the screen, and if it is not there
    // nothing is tapped. A rect of 100, 200, 300, 80 gives a tap at 340 240, which is four fifths
    // across and half way down.
    const Driver::Json sight = game.See();
    for (const Driver::Json& control : sight["controls"]) {
        if (control["name"] != carousel) continue;
        const std::array<int, 4> rect = control["rect"];
        game.Tap(std::to_string(rect[0] + rect[2] * 4 / 5) + " " + std::to_string(rect[1] + rect[3] / 2));
    }
    // Gives the carousel time to turn before the next press.
    game.Wait(0.5);
}

TEST_F(Choices, AllOutliveARestart)
{
    {
        // A process of its own shares no static state with the second run, so what that run knows
        // must come from the data folder.
        DriverProcess first(data.Path(), {"--scene", "main"});
        WaitForFirstScreen(first, "btContinue");
        PressAll(first, {"next", "piacentine"});
        TurnToNext(first, "carouselVariants");
        PressAll(first, {"btContinue", "toggleMulti", "btPlay", "btOptions", "sliderSounds", "sliderChat"});
        TurnToNext(first, "carouselSpeed");
        PressAll(first, {"btClose", "btProfile", "ifUsername"});
        // The quotes check that a name survives being stored and read back unchanged.
        first.Type("Zia \"Pina\"");
        PressAll(first, {"btSave", "btAvatar", "femaleToggle", "f_03", "btBack"});
    }
    game.emplace(Options{.dataDir = data.Path(), .scene = "main"});
    // The second run has to reach the home screen without asking for the deck again.
    WaitForFirstScreen(*game, "btOptions");
    EXPECT_TRUE(game->HasControl("panelMultiplayer"));
    EXPECT_TRUE(game->HasText("Zia \"Pina\""));
    EXPECT_EQ(User::AVATAR_NAME, "f_03");

    // Looking at the screens changes nothing.
    Press({"btOptions", "btGameOptions", "btClose", "btClose"});
    EXPECT_EQ(Globals::SELECTED_DECK, "piacentine");
    EXPECT_EQ(OptionsGame::OPTIONS_RULES_SINGLE, Velmora::TypeGame::Napola);
    EXPECT_EQ(Settings::GetString("mode"), "Napola");
    EXPECT_EQ(Globals::ANIMATION_SPEED_INDEX, 2);
    EXPECT_FALSE(Globals::SOUNDS_ON || Globals::CHAT_GAME_ENABLED);
    EXPECT_TRUE(Globals::SHOW_POINTS);
}

TEST_F(Choices, ASwitchIsAnnouncedOnceAndAtOnce)
{
    StartAtHome();
    std::vector<bool> announced;
    OptionsMenu::OnChangeSliderShowPoints.Add(&listener, [&](bool show) { announced.push_back(show); });
    Press({"btOptions", "sliderCardsRotation"});
    // Looked at while the menu is still open, since the setting has to be stored with the press
    // and not on closing.
    EXPECT_EQ(Settings::GetString("showPoints"), "false");
    Press({"sliderCardsRotation"});
    EXPECT_THAT(announced, testing::ElementsAre(false, true));
}

TEST_F(Choices, ANewPlayersDownloadOutlivesItsScene)
{
    StartOnDeckChoice();
    Press({"next"});
    GameOptionsMenu& menu = *Manager().gameOptionsMenu;
    menu.PressBtCard("piacentine", *menu.GetNode().Find("piacentine")->Get<ui::Button>());
    // Follows the press without a wait, so that the scene is replaced while the download is still
    // under way.
    engine::Scenes::Load("table");

    game->WaitUntil("the deck to be stored", [] { return Settings::GetString("deck") == "piacentine"; });
    game->Wait(0.5);
    // The choice has to reach the player's profile at the backend as well as the local settings.
    EXPECT_THAT(AtBackend("SELECT 1 FROM profiles WHERE state LIKE '%piacentine%'"), testing::SizeIs(1));
}

TEST_F(Choices, TurningAwayCancelsADownload)
{
    StartOnDeckChoice();
    // Without a link the download stays at 0%, so turning away is sure to meet it unfinished.
    game->Run("link off");
    Press({"next", "piacentine"});
    EXPECT_TRUE(game->HasText("0%"));

    Press({"next"});
    EXPECT_EQ(Globals::SELECTED_DECK, "napoletane");
    EXPECT_FALSE(Manager().gameOptionsMenu->downloading);
    Press({"btContinue"});
    // Continuing stores the deck now shown, and the cancelled one must not slip in.
    EXPECT_NE(Settings::GetString("deck"), "piacentine");
}

} // namespace
