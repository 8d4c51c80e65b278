/*
 * Drives friend requests, blocks, presence, chat and search among three logged-in players, and
 * checks both the replies and what is pushed to the others. The helpers send the requests;
 * TakeEvents() then gives the pushes that a player received since it was last called. Tests that
 * count pushes therefore bring the players online first and drop older events by taking or
 * clearing them. Channel() gives the one conversation, between anna and bruno, that the chat
 * helpers use.
 */
#include "BuildSettings.h"
#include "support/TestBackend.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

struct Friends : testing::Test, TestBackend {
    // Returns the message of the reply, or an empty text if it has none, which is how an
    // invitation that went through shows. The forged name is there to prove that the push carries
    // the sender's real one.
    std::string Invite(const Player& sender, const Player& target, bool unblock = false)
    {
        return Request(sender, "invitefriend",
                       {{"toId", target.Id()}, {"fromName", "Forged"}, {"unBlock", unblock}})
            .value("message", "");
    }

    Json List(const Player& player) { return Request(player, "getfriendslist")["data"]; }

    std::string Channel() const
    {
        // The ids are sorted before they are joined, so both members get the same channel whoever
        // writes: "b-2" and "a-1" give "a1_b2".
        std::string id = std::min(anna.Id(), bruno.Id()) + '_' + std::max(anna.Id(), bruno.Id());
        std::erase(id, '-');
        return id;
    }

    // The channel stays that of anna and bruno whoever the sender and target are, which lets a
    // test write into it as carla or to her.
    Json Say(const Player& sender, const Player& target, const std::string& text, bool atTable = false)
    {
        return Request(
            sender, "chatsendmessage",
            {{"channelId", Channel()}, {"message", text}, {"toId", target.Id()}, {"isGame", atTable}});
    }

    Json Connect(const Player& player)
    {
        // The inner parentheses make a std::string first, so the outer + also works if AppId is a
        // plain character array.
        return Call(player.token, "chatConnect",
                    {{"channelId", BuildSettings::AppId + (":dy:" + Channel())}, {"maxCount", 30}});
    }

    Player anna = LogIn("anna"), bruno = LogIn("bruno"), carla = LogIn("carla");
};

TEST_F(Friends, ARequestIsPushedListedAndAcceptedOnce)
{
    GoOnline(anna);
    GoOnline(bruno);
    EXPECT_EQ(Request(bruno, "acceptfriend", {{"toId", anna.Id()}})["status"], 400);
    // A refusal names its reason. Inviting oneself and inviting someone who is already a friend
    // both give "inviteFriend", a repeat gives "alreadySent". Only the one that went through is
    // pushed, hence the single event.
    EXPECT_EQ(Invite(anna, anna), "inviteFriend");
    EXPECT_EQ(Invite(anna, bruno), "");
    EXPECT_EQ(Invite(anna, bruno), "alreadySent");
    const std::vector<Json> pushes = TakeEvents(bruno);
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0]["data"]["data"]["type"], "invite-friend");
    EXPECT_EQ(pushes[0]["data"]["data"]["fromName"], anna.data["playerName"]);
    EXPECT_EQ(List(bruno)["friendsRequests"][0]["profileId"], anna.Id());

    Request(bruno, "acceptfriend", {{"toId", anna.Id()}});
    EXPECT_EQ(TakeEvents(anna).at(0)["data"]["data"]["type"], "accept-friend");
    EXPECT_THAT(List(bruno)["friendsRequests"], IsEmpty());
    EXPECT_EQ(List(anna)["presence"][0]["user"]["id"], bruno.Id());
    EXPECT_EQ(Request(bruno, "playerdata", {{"playerId", anna.Id()}})["data"]["isFriend"], true);
    EXPECT_EQ(Invite(bruno, anna), "inviteFriend");

    // One side is enough to end a friendship: bruno removes, and anna's list is empty too.
    Request(bruno, "removeFriend", {{"toId", anna.Id()}});
    EXPECT_THAT(List(anna)["presence"], IsEmpty());
}

TEST_F(Friends, APushWaitsAWhileForTheChannelOfAnOfflinePlayer)
{
    constexpr std::int64_t minute = 60 * 1000;
    Invite(anna, bruno);
    Invite(carla, bruno);
    // After nine minutes both pushes are still there and arrive in the order they were sent.
    // Further down, eleven minutes are too long for the acceptance meant for anna, so the limit
    // lies between the two.
    now += 9 * minute;
    const auto channel = GoOnline(bruno);
    const std::vector<Json> held = TakeEvents(bruno);
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0]["data"]["data"]["fromId"], anna.Id());
    EXPECT_EQ(held[1]["data"]["data"]["fromId"], carla.Id());

    backend->CloseChannel(channel);
    Request(bruno, "acceptfriend", {{"toId", anna.Id()}});
    now += 11 * minute;
    GoOnline(anna);
    EXPECT_THAT(TakeEvents(anna), IsEmpty());
    // A new channel gets nothing again: bruno's pushes were delivered to the earlier one and are
    // twenty minutes old by now.
    backend->CloseChannel(GoOnline(bruno));
    EXPECT_THAT(TakeEvents(bruno), IsEmpty());
}

TEST_F(Friends, ABlockStopsInvitationsAndChatUntilItIsLifted)
{
    MakeFriends(anna, bruno);
    Request(anna, "blockUser", {{"toId", bruno.Id()}});
    EXPECT_THAT(List(bruno)["presence"], IsEmpty());
    // Asking to unblock does not help bruno, since the block is anna's. Her own invitation with
    // that flag lifts it, and he can write to her again even before he accepts.
    EXPECT_EQ(Invite(bruno, anna, true), "inviteFriend");
    EXPECT_EQ(Say(bruno, anna, "Ciao")["status"], 400);
    EXPECT_EQ(Invite(anna, bruno), "invitedUserBlocked");
    EXPECT_EQ(Invite(anna, bruno, true), "");
    EXPECT_EQ(Say(bruno, anna, "Ciao")["status"], 200);
}

TEST_F(Friends, PresenceFollowsTheLastChannelAndAProfileSwitch)
{
    MakeFriends(anna, bruno);
    GoOnline(anna);
    TakeEvents(anna); // the acceptance, pushed while she was away
    GoOnline(carla);
    const auto stale = GoOnline(bruno);
    GoOnline(bruno);
    // The channel that bruno opened later is still there, so closing the first must not make him
    // appear offline. One connection is left in the list.
    backend->CloseChannel(stale);
    EXPECT_THAT(List(anna)["presence"][0]["user"]["cxs"], testing::SizeIs(1));
    Call(bruno.token, "authenticate",
         {{"type", "Facebook"}, {"externalId", "7"}, {"secret", "s"}, {"forceCreate", true}});

    // Anna hears twice from bruno: online at his first channel, offline when his token moves to
    // another profile. Neither his second channel nor the closing of the first is announced. Carla
    // is online too but no friend of his, so she hears nothing.
    const std::vector<Json> news = TakeEvents(anna);
    ASSERT_EQ(news.size(), 2u);
    for (const bool online : {true, false}) {
        const Json& data = news[online ? 0 : 1]["data"];
        EXPECT_EQ(data["online"], online);
        EXPECT_EQ(data["from"].contains("cxs"), online);
    }
    EXPECT_THAT(TakeEvents(carla), IsEmpty());
}

TEST_F(Friends, ChatArrivesAsTypedAndKeepsTheLatestThirty)
{
    MakeFriends(anna, bruno);
    EXPECT_EQ(Connect(anna)["data"]["messages"], Json::array());
    // Sends "0" to "30". With the text below that makes 32 messages, of which the latest thirty
    // stay: "2" is now the oldest, at index 0, and the text is at index 29.
    for (int i = 0; i < 31; ++i) Say(bruno, anna, std::to_string(i));
    GoOnline(anna);
    GoOnline(bruno);
    events.clear();

    // Quotes, braces, markup, a placeholder, an accent and a closing backslash have to come
    // through unchanged in the reply, the push and the history.
    const std::string text = R"(Più "{}" <size=9>%toId\)";
    EXPECT_EQ(Say(anna, bruno, text)["data"]["messageSent"], text);
    const std::vector<Json> received = TakeEvents(bruno);
    // Bruno gets the message itself and a notification with its text; anna, who sent it, gets only
    // the first. A message sent from the table comes without the notification.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(TakeEvents(anna), std::vector<Json>(1, received[0]));
    EXPECT_EQ(received[1]["data"]["data"]["extraMessage"], text);
    const Json past = Connect(bruno)["data"]["messages"];
    EXPECT_EQ(past.at(0)["content"]["text"], "2");
    EXPECT_EQ(past.at(29), received[0]["data"]);

    Say(anna, bruno, "Liscio", true);
    EXPECT_EQ(TakeEvents(bruno).size(), 1u);
}

TEST_F(Friends, AConversationBelongsToItsTwoMembers)
{
    const Json channel{{"channelId", Channel()}};
    Say(anna, bruno, "Buona partita", true);
    // All six requests have been sent before the first reply is checked. They fail because carla
    // is not a member of the channel, because she is not the one anna shares it with, or because
    // 5000 characters are too many.
    for (const Json& reply :
         {Connect(carla), Say(carla, bruno, "x"), Say(anna, carla, "x"),
          Say(anna, bruno, std::string(5000, 'x')), Request(carla, "chatdeletechannel", channel),
          Request(carla, "chatdeletefriend", channel)})
        EXPECT_EQ(reply["status"], 400) << reply;
    Request(bruno, "chatdeletechannel", channel);
    EXPECT_THAT(Connect(anna)["data"]["messages"], IsEmpty());

    MakeFriends(anna, bruno);
    Say(anna, bruno, "Ciao");
    // Deleting the channel empties it but leaves its id in the friends list. Only the second call
    // removes the id, and it does so for anna as well.
    Request(bruno, "chatdeletechannel", channel);
    EXPECT_EQ(List(bruno)["presence"][0]["chatId"], Channel());
    Request(bruno, "chatdeletefriend", channel);
    EXPECT_FALSE(List(anna)["presence"][0].contains("chatId"));
}

TEST_F(Friends, SearchIsLiteralAndIgnoresCase)
{
    Request(bruno, "updateuserinfo", {{"name", "Niccolò 100%"}});
    // In an SQL pattern % and _ would match any name. Here % finds just the name that contains it
    // and _ finds none. "COLÒ" shows that case is ignored for accented letters too.
    for (const auto& [text, count] : {std::pair("COLÒ", 1), {"%", 1}, {"_", 0}, {"' OR 1 --", 0}}) {
        const Json found = Call(anna.token, "searchUsers", {{"text", text}, {"maxCount", 50}})["data"];
        EXPECT_EQ(found["matchedCount"], count) << text;
        EXPECT_EQ(int(found["matches"].size()), count) << text;
    }
}

} // namespace
