/*
 * Walks one player through the menus, on three displays that differ in language, size and safe
 * area. Each step presses a control, expects a certain menu and looks for faults, and it starts
 * from the screen that the step before has left. A new step therefore has to lead back to where
 * the next one begins.
 */
#include "screens/ScreensFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Display {
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    Options options;
};

class EveryScreen : public ScreensFixture, public testing::WithParamInterface<Display> {
protected:
    // The checks do not stop the test, so one wrong step can make the following ones fail too. The
    // first message is the one to read.
    void Step(const char* control, const char* topMenu)
    {
        game->Press(control);
        EXPECT_TRUE(game->HasMenu(topMenu)) << control << " did not lead to " << topMenu;
        EXPECT_THAT(game->Faults(), IsEmpty()) << "after " << control;
    }
};

TEST_P(EveryScreen, OpensAndLeadsBack)
{
    StartOnDeckChoice(GetParam().options);
    EXPECT_THAT(game->Faults(), IsEmpty());
    // The same control can lead to different menus: btBack leaves the profile for HomeMenu when it
    // was opened there, and for BurgerMenu when it was opened from the side menu.
    const std::pair<const char*, const char*> steps[] = {
        {"btContinue", "LoginMenu"},  {"btPlay", "HomeMenu"},
        {"btOptions", "OptionsMenu"}, {"btGameOptions", "GameOptionsMenu"},
        {"btClose", "OptionsMenu"},   {"btClose", "HomeMenu"},
        {"btProfile", "ProfileMenu"}, {"tabTrophies", "ProfileMenu"},
        {"btAvatar", "ProfileMenu"},  {"femaleToggle", "ProfileMenu"},
        {"btBack", "HomeMenu"},       {"btMenu", "BurgerMenu"},
        {"btHelp", "HelpMenu"},       {"helpRules", "TextMenu"},
        {"btBack", "HelpMenu"},       {"helpStory", "TextMenu"},
        {"btBack", "HelpMenu"},       {"helpFriends", "TextMenu"},
        {"btBack", "HelpMenu"},       {"helpLeaderboards", "TextMenu"},
        {"btBack", "HelpMenu"},       {"helpFaq", "FaqMenu"},
        {"question0", "FaqMenu"},     {"btBack", "HelpMenu"},
        {"helpInfo", "InfoMenu"},     {"btBack", "HelpMenu"},
        {"btBack", "BurgerMenu"},     {"btInfo", "InfoMenu"},
        {"btBack", "BurgerMenu"},     {"btContact", "WriteusMenu"},
        {"btBack", "BurgerMenu"},     {"btProfile", "ProfileMenu"},
        {"btBack", "BurgerMenu"},     {"btClose", "HomeMenu"},
    };
    for (const auto& [control, menu] : steps) Step(control, menu);

    Manager().CreatePopUpRating("popRating");
    Step("star2", "popRating");
    // After two stars the pop-up stays open on sending, so it has to be declined to get home.
    Step("btSend", "popRating");
    Step("btDeclineLeft", "HomeMenu");
    EXPECT_THAT(OpenMenus(), ElementsAre("HomeMenu"));
}

INSTANTIATE_TEST_SUITE_P(
    , EveryScreen,
    testing::Values(Display{"PhoneInEnglish", {.language = "en", .size = glm::ivec2(450, 800)}},
                    Display{
                        "NotchedPhoneInItalian",
                        {.language = "it", .size = glm::ivec2(390, 844), .safeTop = 47, .safeBottom = 34}},
                    Display{"TabletInItalian", {.language = "it", .size = glm::ivec2(768, 1024)}}),
    [](const auto& info) { return info.param.name; });

} // namespace
