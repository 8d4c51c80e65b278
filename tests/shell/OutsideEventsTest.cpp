/*
 * Feeds the shell with what reaches it from outside: push messages, the end of a tournament and
 * scene changes. The static callbacks put their news into static state, such as listNotifications
 * and TORNEO_EXPIRED, from which a manager later shows it. Fields of User and Globals decide what
 * is dropped, so they are set before each callback.
 */
#include "platform/PushMessage.h"
#include "shell/ShellFixture.h"
#include "shell/library/SceneHelper.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/records/DataTopNotification.h"

using OutsideEvents = ShellFixture;

TEST_F(OutsideEvents, PushMessagesShowOneAfterTheOther)
{
    ConstantsApp::FIREBASE_READY = true;
    User::PROFILE_ID = "me";
    UI_Manager::OnMessageReceived({.body = "before the login"});
    Globals::LOGGED = true;
    UI_Manager::OnMessageReceived({.body = "hidden", .data = {{"isHidden", "yes"}}});
    UI_Manager::OnMessageReceived({.body = "my own", .data = {{"type", "chat"}, {"fromId", "me"}}});
    UI_Manager::OnMessageReceived({.body = "first", .data = {{"type", "invite-friend"}}});
    // The extra message takes the place of the body, which is why the loop below looks for
    // "second".
    UI_Manager::OnMessageReceived({.body = "unused", .data = {{"extraMessage", "second"}}});
    // Three of the five are dropped: the one before the login, the hidden one and the player's own
    // chat message.
    ASSERT_EQ(UI_Manager::listNotifications.size(), 2u);
    EXPECT_EQ(engine::Settings::GetString("inviteNotifications"), "true");

    for (const char* text : {"first", "second"}) {
        Manager().ProcessPushNotification();
        // A second call while a banner is up must not use up the next message. The waits add up to
        // 5.5 seconds, after which the banner has made room.
        Manager().ProcessPushNotification();
        game.Wait(1);
        EXPECT_TRUE(game.HasText(text));
        game.Wait(4.5);
    }
}

TEST_F(OutsideEvents, ATournamentsEndWaitsAtTheTableAndStopsWithNothingToShow)
{
    auto& outcome = User::dataGetNextTorneo.emplace();
    outcome.won = true;
    UI_Manager::CallbackTorneoExpired(0);
    EXPECT_FALSE(Globals::TORNEO_EXPIRED) << "won without a result";

    outcome.previousResult.emplace();
    outcome.tipoNext = "mondiale";
    Enter(ConstantsApp::TABLE_SCENE);
    // At the table the end is only noted in the flag, and the pop-up waits until StartFlowTorneo
    // is called.
    UI_Manager::CallbackTorneoExpired(0);
    EXPECT_TRUE(Globals::TORNEO_EXPIRED);
    EXPECT_FALSE(Manager().GetMenu("popUpdate"));
    Manager().StartFlowTorneo(0);
    EXPECT_TRUE(Manager().GetMenu("popUpdate"));
}

TEST_F(OutsideEvents, TheLibrarysTrackerFollowsOnlyTheScenesThatItKnows)
{
    using Tessavo::UI::Helper::SceneHelper;
    SceneHelper& tracker = SceneHelper::Instance();
    Enter(ConstantsApp::TABLE_SCENE);
    EXPECT_EQ(tracker.GetRootManager().Get(), &Manager());
    Enter(ConstantsApp::MAIN_MENU_SCENE);
    // Main is not a scene that the tracker knows, so it stays at TABLE, while its reference to the
    // table's manager turns empty.
    EXPECT_EQ(tracker.CurrentScene, SceneHelper::TABLE);
    EXPECT_EQ(tracker.OldScene, SceneHelper::TABLE);
    EXPECT_FALSE(tracker.GetRootManager());
}
