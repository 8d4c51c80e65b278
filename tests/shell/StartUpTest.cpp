/*
 * Starts the game from its first scene, without the shell fixture, and checks what a start reads
 * from and leaves in the settings and the data folder. The way leads from the disclaimer through
 * the intro to main, where a presentation screen stays until its bar is done. The later tests
 * store unusual values first and then run the code that reads them.
 */
#include "driver/LocalDriver.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "shell/LangTranslate.h"
#include "shell/Util.h"
#include "shell/util/Tags.h"
#include "shell/widgets/BarLoading.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"

#include <gmock/gmock.h>

using engine::DataFolder;
using engine::Scenes;
using engine::Settings;

TEST(StartUp, GoesFromTheDisclaimerThroughTheIntroToMain)
{
    LocalDriver game({.language = "it"});
    engine::Object browser;
    std::string opened;
    platform::Device::Get().OnOpenLink.Add(&browser, [&](const std::string& link) { opened = link; });
    // A file that is already there under this name must come through the start unchanged.
    const std::string coordinates = Util::EncodeFromString("cards");
    DataFolder::Write(coordinates, "of an earlier start");

    game.WaitForText("Benvenuto");
    game.Press("btPrivacy");
    EXPECT_THAT(opened, testing::EndsWith("privacy.html"));
    game.Tap("btAccept");
    // Looks at the intro just before its end, as main follows within another 0.3 seconds.
    game.Wait(2.8);
    EXPECT_EQ(game.Scene(), "intro");
    EXPECT_EQ(ConstantsApp::VERSION_INT, 126);
    EXPECT_EQ(Settings::GetString("disclaimer"), "true");
    EXPECT_EQ(DataFolder::Read(coordinates), "of an earlier start");

    game.Wait(0.3);
    EXPECT_EQ(game.Scene(), "main");
    // The presentation is still there after the change to main. It goes once its bar has been sped
    // up, and the reference then turns false.
    const auto presentation = Scenes::FindWithTag(Tags::ScreenPresentation);
    ASSERT_TRUE(presentation);
    presentation->Get<BarLoading>()->SetBoostAnim();
    game.Wait(0.5);
    EXPECT_FALSE(presentation);
}

TEST(StartUp, ALanguageWithoutATableGetsEnglish)
{
    LocalDriver game({.language = "it"});
    // The stored language wins over the device's Italian. The prefix stays fr, while the texts
    // come from the English table.
    Settings::SetString("lang", "fr");
    game.Press("btAccept");
    EXPECT_EQ(LangTranslate::LanguagePrefix, "fr");
    EXPECT_EQ(Tr("CLOSE"), "Close");
    EXPECT_THAT(game.See()["errors"], testing::IsEmpty());
}

TEST(Preferences, ADamagedValueReadsAsAbsent)
{
    LocalDriver game;
    // Four of these five values are unusable and fall back to a default. The last one is valid and
    // must still be read, so one bad value does not spoil the others.
    Settings::SetInt("animationSpeed", 7);
    Settings::SetString("last3", "1");
    Settings::SetString("deck", "../../secret");
    Settings::SetString("startPlayerSingle", "maybe");
    Settings::SetString("sounds", "false");
    Globals::LoadGlobalPreferences();

    EXPECT_EQ(Globals::ANIMATION_SPEED_INDEX, 1);
    EXPECT_EQ(Globals::SELECTED_DECK, "napoletane");
    EXPECT_TRUE(Globals::START_HAND_PLAYER_SINGLE);
    EXPECT_FALSE(Globals::SOUNDS_ON);
    // The stored "1" is too short to count, so the new result stands in front of two zeros.
    Globals::UpdateLast_3_Match_Result("1");
    EXPECT_EQ(Settings::GetString("last3"), "100");
    // Levels begin at 1: difficulty 0 gives 1, and 9 gives 10.
    EXPECT_EQ(Globals::DifficultyToAILevels(0), 1);
    EXPECT_EQ(Globals::DifficultyToAILevels(9), 10);
}
