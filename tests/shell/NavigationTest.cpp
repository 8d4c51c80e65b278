/*
 * Walks between empty screens and checks which menus are open after each step. Opening and closing
 * update currentMenu and lastMenu in the manager, while the back button, the menu button and the
 * device's back key choose where to go next. The screens must be placed in the manager's holders
 * first, and each motion must have ended before the open menus are compared.
 */
#include "shell/ShellFixture.h"
#include "shell/widgets/NavigationBar.h"
#include "state/Globals.h"

using testing::ElementsAre;
using Velmora::NameMenu;

// The members are built after ShellFixture has loaded main, so Manager() exists for them. They
// belong to that scene, and a test that enters another one adds the screens it needs again.
class Navigation : public ShellFixture {
protected:
    Menu& home = AddScreen(NameMenu::HomeMenu, Manager().GO_HomeMenu);
    Menu& burger = AddScreen(NameMenu::BurgerMenu, Manager().GO_BurgerMenu);
    Menu& help = AddScreen(NameMenu::HelpMenu, Manager().GO_HelpMenu);
    Menu& text = AddScreen(NameMenu::TextMenu, Manager().GO_TextMenu);
};

TEST_F(Navigation, OpeningPushesTheCurrentScreenAndClosingPopsIt)
{
    Open(help);
    // Not the fixture's Open, which would close help in the same step.
    Transitions().Open(home);
    // Both fields change at once, while the buttons come back only after the motion.
    EXPECT_TRUE(Manager().currentMenu == &home && Manager().lastMenu == &help);
    EXPECT_FALSE(game.HasControl("btBack"));
    game.Wait(motionTime);
    EXPECT_THAT(OpenMenus(), ElementsAre("HelpMenu", "HomeMenu")); // in front, although it was built first

    Transitions().Close(home);
    game.Wait(motionTime);
    EXPECT_TRUE(Manager().currentMenu == &help && Manager().lastMenu == &home);
    EXPECT_THAT(OpenMenus(), ElementsAre("HelpMenu"));
}

TEST_F(Navigation, BackFollowsTheUsualWayUnlessTheScreenWasOpenedDirectly)
{
    Open(home);
    // Holds for one opening: the first way back from text leads to home, the second to help as
    // usual.
    text.SetShowDirect(home);
    Open(text);
    game.Press("btBack");
    EXPECT_THAT(OpenMenus(), ElementsAre("HomeMenu"));

    Open(text);
    game.Press("btBack");
    EXPECT_THAT(OpenMenus(), ElementsAre("HelpMenu"));
    game.Press("btBack");
    EXPECT_THAT(OpenMenus(), ElementsAre("BurgerMenu"));
}

TEST_F(Navigation, ADoublePressGoesBackOnce)
{
    Open(text);
    // Read before the first tap, because a button is not listed as a control during a motion. The
    // second tap then hits the same place 0.25 seconds later, when the first may still be at work.
    const auto rect = game.See()["controls"][0]["rect"];
    const std::string tap = fmt::format("tap {} {}", int(rect[0]) + 20, int(rect[1]) + 20);
    for (int press = 0; press < 2; ++press) {
        game.Run(tap);
        game.Wait(0.25);
    }
    game.Wait(motionTime);
    EXPECT_THAT(OpenMenus(), ElementsAre("HelpMenu"));
}

TEST_F(Navigation, TheStoreLeadsHomeInMainAndToTheBurgerMenuElsewhere)
{
    Open(AddScreen(NameMenu::StoreMenu, Manager().GO_StoreMenu));
    game.Press("btBack");
    EXPECT_THAT(OpenMenus(), ElementsAre("HomeMenu"));

    Enter(ConstantsApp::TABLE_SCENE);
    // The one added for main does not count here, since the table has a manager of its own with
    // empty holders.
    AddScreen(NameMenu::BurgerMenu, Manager().GO_BurgerMenu);
    Open(AddScreen(NameMenu::StoreMenu, Manager().GO_StoreMenu));
    game.Press("btBack");
    EXPECT_THAT(OpenMenus(), ElementsAre("BurgerMenu"));
}

TEST_F(Navigation, TheMenuButtonTogglesTheBurgerMenu)
{
    home.navigationBar->ShowMenuButton(true);
    Open(home);
    game.Press("btMenu");
    EXPECT_THAT(OpenMenus(), ElementsAre("HomeMenu", "BurgerMenu"));
    EXPECT_TRUE(burger.lastMenu == &home);
    // Called directly rather than tapped. With the burger menu open, the same handler closes it.
    home.navigationBar->PressBtMenu();
    game.Wait(motionTime);
    EXPECT_THAT(OpenMenus(), ElementsAre("HomeMenu"));
}

TEST_F(Navigation, TheBackKeyAsksToQuitOnlyAtHomeWithNoPopUp)
{
    // Asks for the key in each update, as HandleBackButtonDevice acts only when it is called.
    struct KeyWatcher : engine::Component {
        void Update() override { Manager().HandleBackButtonDevice(); }
    };
    Manager().GetNode().Add<KeyWatcher>();
    const auto pressKey = [this] {
        game.Run("key back");
        game.Wait(motionTime);
    };

    Open(help);
    pressKey();
    EXPECT_THAT(OpenMenus(), ElementsAre("HelpMenu"));
    Open(home);
    pressKey();
    // The second press finds CloseApp already open and must not add another.
    pressKey();
    EXPECT_THAT(OpenMenus(), ElementsAre("HomeMenu", "CloseApp"));
    game.Tap("btYes");
    // The game does not quit at the tap itself but within the 0.6 seconds after it.
    EXPECT_FALSE(game.HasQuit());
    game.Wait(0.6);
    EXPECT_TRUE(game.HasQuit());
}

TEST_F(Navigation, LeavingAStoryMatchOfflineLeadsToMain)
{
    Enter(ConstantsApp::TABLE_SCENE);
    Globals::CURRENT_GAME_MOD = Velmora::GameMod::StoryMode;
    NavigationBar& bar = Manager().GetNode().Add<NavigationBar>();
    game.Wait(0.1);
    bar.ExitFromTable();
    game.Press("btNo");
    EXPECT_EQ(game.Scene(), "table");
    // Asked a second time, because a refusal must leave the way out usable.
    bar.ExitFromTable();
    game.Press("btYes");
    EXPECT_EQ(game.Scene(), "main");
    // The flag is static and outlives the scene, so a pop-up that switched it off must also have
    // switched it on again.
    EXPECT_TRUE(UI_Manager::ENABLE_BACK_DEVICE);
}
