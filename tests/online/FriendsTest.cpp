/*
 * Follows two players through search, friend requests, chat, challenges, blocking and removal,
 * each with a game of their own on one shared server. The Friends fixture names both and leaves
 * them on the friends screen; Befriend then takes them through a request and its acceptance, which
 * most tests need first. Steps by one player show up at the other only after time has passed, so
 * the helpers either Tick after acting or wait with Until. The server's tables are read directly
 * where the screen cannot prove that something is gone.
 */
#include "online/TwoPlayers.h"
#include "screens/ScreensFixture.h"

namespace {

const std::string annasName = "Anna";
// Long, wide and accented, to strain the layout and the search at once.
const std::string brunosName = "Niccolò WWWWWWWWWWWW";
// The game opens its real-time channel again 7 s after losing it.
constexpr double reconnection = 8;
// A raw string, so the backslash and the n are two characters. Quotes, a tag and a percent sign
// must all reach the other side as typed, not as markup or formatting.
const std::string awkwardText = R"(Perché "no"? <color=red>%toId</color> \n)";

// Anna and Bruno, strangers, each on the friends screen.
class Friends : public TwoPlayers {
protected:
    Friends() : TwoPlayers(Unseated())
    {
        // Each game goes through its first screens alone: past the welcome, into the profile to
        // set a name, and back out to the friends.
        for (OnlinePlayer* player : {&anna, &bruno}) {
            WaitForFirstScreen(player->game, "btContinue");
            PressAll(player->game, {"btContinue", "btPlay", "btProfile", "ifUsername"});
            player->game.Type(player == &anna ? annasName : brunosName);
            player->game.Press("btSave");
            WaitForFirstScreen(player->game, "btBack");
            PressAll(player->game, {"btBack", "btFriends"});
            WaitForFirstScreen(player->game, "ifSearchUser");
        }
        Tick();
    }

    void PressEach(OnlinePlayer& player, std::initializer_list<std::string> controls)
    {
        for (const std::string& control : controls) {
            Press(player, control);
            // Time for the press to take effect, so that the next control in the list is there to
            // be pressed.
            Tick();
        }
    }

    // The key press at the end submits the text, so no button is needed.
    void Enter(OnlinePlayer& player, const std::string& field, const std::string& text)
    {
        Press(player, field);
        player.game.Type(text);
        player.game.Run("key enter");
        Tick();
    }

    void ExpectDialog(OnlinePlayer& player, const std::string& id, const std::string& text,
                      const char* answer = "btOk")
    {
        // Showing is not enough: the answer must also be within reach, or the press below would
        // come too early.
        Until(id, [&] { return player.Shows(id) && player.CanTap(answer); });
        EXPECT_TRUE(player.game.HasText(text)) << text;
        PressEach(player, {answer});
    }

    static int Count(OnlinePlayer& player, const std::string& text)
    {
        const Driver::Json texts = player.game.See()["texts"];
        // Compares whole texts, so a name inside a longer sentence does not count. A result above
        // one reveals a message shown twice.
        return int(
            std::count_if(texts.begin(), texts.end(), [&](auto& each) { return each["text"] == text; }));
    }

    void UntilShown(OnlinePlayer& player, const std::string& text)
    {
        Until(text, [&] { return Count(player, text) > 0; });
    }

    void Befriend()
    {
        // Part of Bruno's name in capitals, so the search must ignore case and match inside a
        // name. The field has to be empty beforehand, since the text is typed into whatever is
        // there.
        Enter(anna, "ifSearchUser", "COLÒ");
        Press(anna, "btnInviteFriend");
        ExpectDialog(anna, "popConfirmInviteFriend", brunosName);
        PressEach(bruno, {"toggleRequests"});
        Press(bruno, "btnAcceptFriend");
        ExpectDialog(bruno, "popConfirmAcceptFriend", annasName);
        // Both sides must list the friendship, because the tests go on from either player.
        Until("both lists", [&] { return anna.CanTap("btnPlayFriend") && bruno.CanTap("btnPlayFriend"); });
    }
};

TEST_F(Friends, TalkAndDeleteTheirConversation)
{
    Befriend();
    PressEach(anna, {"btSubMenu"});
    PressEach(anna, {"btChat"});
    PressEach(bruno, {"btChatList"});
    Enter(anna, "ifMessage", "Ciao");
    Until("the conversation's row", [&] { return bruno.game.HasText("Ciao") && bruno.game.HasText(" - "); });

    Enter(bruno, "ifSearchUser", "NN");
    // The row is named after the profile's id, which only the server knows.
    PressEach(bruno, {AtServer("SELECT id FROM profiles WHERE name_key = 'anna'")});
    Enter(bruno, "ifMessage", awkwardText);
    UntilShown(anna, awkwardText);
    // One of each: the new message must not repeat what the open chat already shows.
    EXPECT_EQ(Count(anna, "Ciao"), 1);
    EXPECT_EQ(Count(anna, awkwardText), 1);
    EXPECT_EQ(Count(bruno, awkwardText), 1);

    PressEach(bruno, {"btDeleteChat"});
    Until("the empty list", [&] { return !bruno.Shows("PopUpChat"); });
    EXPECT_TRUE(bruno.game.HasText("No conversations yet"));
    // Bruno's deletion removes the conversation for both, not just his view of it.
    EXPECT_EQ(AtServer("SELECT count(*) FROM messages"), "0");

    PressEach(anna, {"btAvatar"});
    Until("the profile", [&] { return anna.CanTap("btChallenge"); });
    PressEach(anna, {"btChat"});
    UntilShown(anna, "Online");
    bruno.game.Run("link off");
    UntilShown(anna, "Offline");
    PressEach(anna, {"btClose"});
    // A friend who is offline stays in the list but cannot be challenged.
    EXPECT_FALSE(anna.CanTap("btnPlayFriend"));
    bruno.game.Run("link on");
    Until("Bruno back", [&] { return anna.CanTap("btnPlayFriend"); });
    bruno.game.Run("link off");

    // Without a connection the friends screen explains, and goes back home.
    Press(bruno, "btBack");
    ExpectDialog(bruno, "errorLoadFriends", "could not be loaded");
    Until("home", [&] { return bruno.Shows("HomeMenu") && bruno.CanTap("btFriends"); });
}

TEST_F(Friends, ARequestMadeWhileTheLinkIsDownIsAnnouncedOnceItIsBack)
{
    // The request is made while Bruno cannot hear of it, so the server has to keep the news until
    // he returns.
    bruno.game.Run("link off");
    Tick();
    Enter(anna, "ifSearchUser", "COLÒ");
    Press(anna, "btnInviteFriend");
    ExpectDialog(anna, "popConfirmInviteFriend", brunosName);
    bruno.game.Run("link on");
    UntilShown(bruno, annasName + " sent you a friend request");
}

TEST_F(Friends, ChallengeEachOtherAndChatAtTheTable)
{
    Befriend();
    Press(anna, "btnPlayFriend");
    Press(bruno, "btNo");
    ExpectDialog(anna, "ErrorPopChallengeFriend", "declined");

    Press(anna, "btnPlayFriend");
    // Bruno lets the question stand until it lapses at Anna's side. It is still open on his
    // screen, and his late yes is pressed below.
    ExpectDialog(anna, "ErrorPopChallengeFriend", "not answered");
    // A yes that comes after the challenge lapsed, here with the server that held it.
    server->Stop(SIGKILL);
    StartServer();
    PressEach(bruno, {"btYes"});
    ExpectDialog(bruno, "ErrorPopChallengeFriend", "could not be started");
    EXPECT_EQ(bruno.Scene(), "main");
    // The late yes must not have seated anyone.
    EXPECT_EQ(AtServer("SELECT count(*) FROM matches", "matches.sqlite"), "0");
    // Both lost their channel with the server, and a challenge only arrives once it is open again.
    for (double waited = 0; waited < reconnection; waited += tick) Tick();

    PressEach(anna, {brunosName, "btChallenge"});
    Press(bruno, "btYes");
    // Full hands on both sides show that the match was really dealt.
    Until("the deal", [&] { return anna.Hand().size() == 3 && bruno.Hand().size() == 3; });

    PressEach(anna, {"btChat"});
    Enter(anna, "ifMessage", "Buona partita");
    Until("the balloon", [&] { return bruno.game.HasText("Buona partita"); });
    PressEach(bruno, {"btChat"});
    Enter(bruno, "ifMessage", awkwardText);
    UntilShown(anna, awkwardText);
    EXPECT_EQ(Count(anna, "Buona partita"), 1);

    // Switches the chat off on Anna's side only.
    PressEach(anna, {"btDisableChat"});
    Enter(bruno, "ifMessage", "Ci sei?");
    // Waiting for Bruno's own copy shows that the message was sent; one more Tick gives it time to
    // reach Anna, where it must not appear.
    UntilShown(bruno, "Ci sei?");
    Tick();
    EXPECT_EQ(Count(anna, "Ci sei?"), 0);
}

TEST_F(Friends, WhoeverLooksForAnOpponentIsBusy)
{
    Befriend();
    // Takes Bruno from the friends screen into the search for a random opponent.
    PressEach(bruno, {"btBack", "previous", "btPlay", "btRandom"});
    Press(anna, "btnPlayFriend");
    ExpectDialog(anna, "ErrorPopChallengeFriend", "busy");
    // The refusal comes without asking Bruno, whose search goes on undisturbed.
    EXPECT_FALSE(bruno.Shows("popChallengeReceived"));
}

TEST_F(Friends, PartAndMakeItUp)
{
    Enter(anna, "ifSearchUser", "Ni");
    ExpectDialog(anna, "errorSearchLimit", "too short");
    // Removes the two letters typed above, because Befriend types into the same field.
    for (int letter = 0; letter < 2; ++letter) {
        Press(anna, "ifSearchUser");
        anna.game.Run("key backspace");
    }
    Befriend();
    PressEach(anna, {"btSubMenu", "btBlock"});
    // The blocked friend's row is gone, and the search can be used again.
    Until("the empty list", [&] { return !anna.CanTap("btSubMenu") && anna.CanTap("ifSearchUser"); });

    // The question outlives the profile pop-up that caused it.
    Enter(anna, "ifSearchUser", "nic");
    PressEach(anna, {brunosName});
    PressEach(anna, {"btRequestFriend"});
    // Asking someone whom Anna has blocked offers to unblock him, and yes does that.
    ExpectDialog(anna, "popErrorInviteUserBlocked", "Unblock", "btYes");
    EXPECT_FALSE(anna.Shows("popUpPlayerProfile"));
    Press(anna, "btnInviteFriend");
    // Her earlier request counts by now, so a second invitation only reports that one exists.
    ExpectDialog(anna, "popConfirmInviteFriend", "already");

    // Inviting someone whose request waits accepts it.
    Enter(bruno, "ifSearchUser", annasName);
    Press(bruno, "btnInviteFriend");
    ExpectDialog(bruno, "popConfirmAcceptFriend", annasName);
    PressEach(bruno, {"btSubMenu", "btRemove"});
    // One side's removal must leave no relation for either of them.
    Until("the removal", [&] { return AtServer("SELECT count(*) FROM relations") == "0"; });
}

// Uses the base fixture, where the two already sit at a table without being friends.
TEST_F(TwoPlayers, StrangersLeaveNoChatBehind)
{
    Press(anna, "btChat");
    Press(anna, "ifMessage");
    anna.game.Type("Ciao");
    Press(anna, "btWrite");
    Until("the balloon", [&] { return bruno.game.HasText("Ciao"); });
    Press(anna, "btCloseChat");
    // The message is stored while they play, which gives the deletion at the end something to
    // prove.
    EXPECT_EQ(AtServer("SELECT count(*) FROM messages"), "1");

    Press(anna, "btExit");
    Press(anna, "btYes");
    Until(
        "both to leave", [&] { return anna.Scene() == "main" && bruno.Scene() == "main"; }, 30,
        [&] {
            // Bruno is led out by whichever button he can reach, one tap at a check. Answers to an
            // open question come before the exit button, which would only raise another.
            for (const char* control : {"btYes", "btOk", "btExit"})
                if (bruno.Scene() == "table" && bruno.CanTap(control)) return bruno.game.Tap(control);
        });
    // Polled, since the deletion may follow a little after both have left.
    Until("the deletion", [&] { return AtServer("SELECT count(*) FROM messages") == "0"; });
}

} // namespace
