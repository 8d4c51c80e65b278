/*
 * Plays whole games between two clients, anna and bruno, and compares what each of them shows with
 * the other's view and with the server's records. PlayToTheEnd and PlayUntil move the game on,
 * Choose and Press answer menus, and Until waits for a condition. Setting a client's frozen flag
 * makes it the late one, so that the other side's timers have to act.
 */
#include "online/TwoPlayers.h"

namespace {

std::string TypeOfEntry(const Driver::Json& history, int index)
{
    // An index past the end of the history throws here instead of giving an empty type.
    return history.at(index)["matchState"]["type"];
}

TEST_F(TwoPlayers, AGameARematchAndARefusal)
{
    EXPECT_EQ(anna.Hand(), bruno.FoeHand());
    PlayToTheEnd();

    Choose(anna, true);
    Until("the request", [&] { return anna.Shows("popWaitingChallenge"); });
    Tick();
    Tick();
    Choose(bruno, false);
    Press(bruno, "btYes");
    Until("Bruno's lead", [&] { return !bruno.PlayableCard().empty(); });
    EXPECT_EQ(anna.Hand(), bruno.FoeHand());
    EXPECT_EQ(anna.PlayableCard(), "");
    EXPECT_TRUE(anna.CanTap("btOpponent") && bruno.CanTap("btOpponent")) << "the top bar is back";
    PlayToTheEnd();
    // Two finished games with two players each make 4 rows.
    EXPECT_EQ(AtServer("SELECT count(*) FROM scores"), "4");

    Choose(bruno, true);
    Tick();
    Tick();
    Choose(anna, false);
    Press(anna, "btNo");
    Until(
        "the refusal", [&] { return bruno.Shows("popDeclineChallenge"); }, 3);
    Press(bruno, "btOk");
    Until("both to leave", [&] { return anna.Scene() == "main" && bruno.Scene() == "main"; });
}

TEST_F(TwoPlayers, AnAcceptedRematchDoesNotWaitForEver)
{
    PlayToTheEnd();
    // Anna is second in the next game, so it needs her ready turn.
    Choose(anna, true);
    Tick();
    Tick();
    // Anna has already asked for the rematch, so Bruno's answer is an acceptance that she cannot
    // follow up.
    anna.frozen = true;
    Choose(bruno, true);
    Until(
        "Bruno to give up", [&] { return bruno.Scene() == "main"; }, 21);
}

TEST_F(TwoPlayers, BothTimersPlayForTheLateAndTheLateCatchesUp)
{
    Until(
        "Anna's own timer", [&] { return bruno.Thrown() == 1; }, 17);
    // The first card thrown is entry 2 of the history and the second is entry 3.
    EXPECT_EQ(TypeOfEntry(History(), 2), "PLAYER");

    bruno.frozen = true;
    Until(
        "Anna's timer for Bruno", [&] { return anna.Thrown() == 2; }, 24);
    EXPECT_EQ(TypeOfEntry(History(), 3), "AI");

    // Unaware of that, Bruno answers with another card, which has to be taken back.
    const std::string playedForHim = History()[3]["matchState"]["throwed"];
    // Picks a card other than the one played for him: if that was the first in his hand he taps
    // the second, otherwise the first. The tap comes before the thaw, while he still holds the
    // outdated hand.
    bruno.game.Tap(bruno.Hand()[bruno.Hand()[0] == playedForHim ? 1 : 0]);
    bruno.frozen = false;
    Until("the replay", [&] { return bruno.Shows("PopUpLoadingMenu"); });
    PlayToTheEnd();
}

TEST_F(TwoPlayers, WhoQuitsPaysAndTheBotTakesTheSeat)
{
    const auto annasCoins = [&] {
        return std::stoi(
            AtServer("SELECT state ->> '$.coins.balance' FROM profiles WHERE id = '" + annasId + "'"));
    };
    const int before = annasCoins();
    PlayUntil("Anna's turn", [&] { return anna.Thrown() >= 4 && !anna.PlayableCard().empty(); });
    for (const char* control : {"btExit", "btYes"}) Press(anna, control);
    Until("Anna to leave", [&] { return anna.Scene() == "main"; });
    EXPECT_LT(annasCoins(), before);

    PlayUntil("the end", [&] { return bruno.HasEnded(); });
    // The cards of a full deck are worth 120 points, so this sum shows that the game was played
    // out after Anna left.
    EXPECT_EQ(bruno.Points().first + bruno.Points().second, 120);
    EXPECT_LT(History().size(), 10u) << "a game against the bot is not submitted";

    Choose(bruno, true);
    Until(
        "a game dealt here", [&] { return bruno.Thrown() == 0 && bruno.Hand().size() == 3; }, 8);
}

} // namespace
