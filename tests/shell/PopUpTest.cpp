/*
 * Opens dialogs, the wait overlay and a toast through the manager, and checks them by what the
 * player could see or press. A dialog or the overlay keeps touches from the screen below, and
 * closing it has to give them back, even when an opening or closing was cut short. A toast leaves
 * the screen below usable all the time.
 */
#include "shell/PopUpLoadingMenu.h"
#include "shell/ShellFixture.h"
#include "state/Globals.h"
#include "state/User.h"

using testing::ElementsAre;
using testing::IsEmpty;

using Dialog = ShellFixture;

TEST_F(Dialog, OnlyAButtonWithoutAnActionClosesIt)
{
    Menu& home = AddScreen(Velmora::NameMenu::HomeMenu, Manager().GO_HomeMenu);
    Open(home);
    int presses = 0;
    // Y has an action and N has none, so Y only counts a press and N closes the dialog.
    Manager().CreatePopUpGeneric({"Header", "Message", "Y", "N", [&] { ++presses; }, nullptr}, "ask");
    const engine::Ref<PopUp> dialog = Manager().GetMenu("ask").As<PopUp>();
    EXPECT_FALSE(UI_Manager::ENABLE_BACK_DEVICE);
    // The dark background is not there yet at this point, but it is by the end of the press below.
    EXPECT_FALSE(dialog->blackBackground->IsActive());

    game.Press("btYes");
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(dialog->blackBackground->IsActive());
    EXPECT_FALSE(game.HasControl("btBack"));

    game.Press("btNo");
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(UI_Manager::ENABLE_BACK_DEVICE);
    EXPECT_TRUE(Manager().currentMenu == &home);
    EXPECT_TRUE(game.HasControl("btBack"));
}

TEST_F(Dialog, TheLaterOneIsOnTopAndMayHaveNoWayOut)
{
    Manager().ShowAttention("ERROR_NETWORK", "first");
    bool ran = false;
    auto data = DataPopUpGeneral::WithoutButtons("Header", "Message", [&] { ran = true; });
    data.showCloseButton = false;
    Manager().CreatePopUpGeneric(data, "second");
    // The action of a dialog without buttons runs by itself soon after the opening, with no press.
    game.Wait(0.05);
    EXPECT_TRUE(ran);
    game.Wait(motionTime);
    EXPECT_THAT(OpenMenus(), ElementsAre("first", "second"));
    // The later dialog covers the first one's close button and has none itself, so nothing can be
    // pressed until code closes it.
    EXPECT_THAT(game.See()["controls"], IsEmpty());

    Manager().ClosePopUp("second");
    game.Press("btClose");
    EXPECT_THAT(OpenMenus(), IsEmpty());
}

TEST_F(Dialog, ABanLeadsOutOfTheGame)
{
    Manager().FailAuthentication(406, 0, "", true);
    EXPECT_TRUE(Globals::FIRST_RUN);
    game.Press("btOk");
    game.Wait(motionTime);
    EXPECT_TRUE(game.HasQuit());
}

using WaitOverlay = ShellFixture;

TEST_F(WaitOverlay, SurvivesACloseWhileOpeningAndAReopeningWhileClosing)
{
    Open(AddScreen(Velmora::NameMenu::HomeMenu, Manager().GO_HomeMenu));
    // The pauses move the close to different points of the opening: at once, shortly after it, and
    // later.
    for (const double pause : {0.0, 0.05, 0.2}) {
        Manager().OpenWaitOverlay();
        game.Wait(pause);
        Manager().ClosePopUpLoading();
        game.Wait(0.05);
        // Only 0.05 seconds after the close, so the overlay is opened again while it may still be
        // closing. The last call has to win.
        Manager().OpenWaitOverlay();
        game.Wait(motionTime);
        EXPECT_THAT(OpenMenus(), ElementsAre("HomeMenu", "PopUpLoadingMenu"));
        EXPECT_FALSE(game.HasControl("btBack"));

        Manager().ClosePopUpLoading();
        game.Wait(motionTime);
        Manager().OpenWaitOverlay();
        game.Wait(pause);
        Manager().ClosePopUpLoading();
        game.Wait(motionTime);
        EXPECT_THAT(OpenMenus(), ElementsAre("HomeMenu"));
        // A motion that was cut short must not leave the transition marked as running, or the
        // screen below without its button.
        EXPECT_FALSE(Transitions().transitioning);
        EXPECT_TRUE(game.HasControl("btBack"));
    }
}

TEST_F(WaitOverlay, GivesUpAfterTwentySecondsUnlessItWasClosed)
{
    Manager().OpenWaitOverlay();
    // The limit is checked from both sides: open at 19.5 seconds, gone at 20.5.
    game.Wait(19.5);
    EXPECT_TRUE(game.HasMenu("PopUpLoadingMenu"));
    game.Wait(1);
    EXPECT_FALSE(game.HasMenu("PopUpLoadingMenu"));

    Manager().OpenWaitOverlay();
    Manager().OpenWaitOverlay();
    // One close is enough for two openings, since openings are not counted.
    Manager().ClosePopUpLoading();
    Manager().OpenPopUpLoading(DataPopUpLoading("Patient"), false);
    // The time limit of the overlay closed above would run out within these 25 seconds, and it
    // must not take the later one down.
    game.Wait(25);
    EXPECT_TRUE(game.HasText("Patient"));
}

TEST_F(WaitOverlay, ItsButtonHasOnlyTheLatestAction)
{
    bool ran = false;
    Manager().OpenPopUpLoading(DataPopUpLoading("First", "Stop", true, [&] { ran = true; }), false);
    // This call has no action, and the one from the first call must not remain behind the button.
    // The press then just closes the overlay.
    Manager().OpenPopUpLoading(DataPopUpLoading("Second", "Stop", true), false);
    game.Press("btLoading");
    EXPECT_FALSE(ran);
    EXPECT_THAT(OpenMenus(), IsEmpty());
}

using Toast = ShellFixture;

TEST_F(Toast, LetsTouchesThroughAndGoesByItself)
{
    Open(AddScreen(Velmora::NameMenu::HomeMenu, Manager().GO_HomeMenu));
    Manager().CreateToastNotify(RectTransformExtensions::AnchorPresets::TopLeft, -30, 1, "Saved");
    game.Wait(1);
    EXPECT_TRUE(game.HasText("Saved"));
    // The button of the screen below is still a control, unlike under a dialog.
    EXPECT_TRUE(game.HasControl("btBack"));
    game.Wait(1);
    EXPECT_FALSE(engine::Scenes::Find("toast"));
}

TEST_F(Dialog, AForcedUpdateCannotBeDismissed)
{
    User::UPDATE = User::FORCE_UPDATE = true;
    Manager().CheckVersion();
    game.Press("btOk");
    // Pressing the button leaves the pop-up open, and the single control left means that there is
    // no second one to close it with.
    EXPECT_THAT(OpenMenus(), ElementsAre("popUpdate"));
    EXPECT_EQ(game.See()["controls"].size(), 1);
}
