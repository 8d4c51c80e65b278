/*
 * Drives the online service with the texts its channels would deliver and checks which events it
 * raises and what it changes in the current match. The Receive helpers build such a text and hand
 * it to the service's callback, and Note adds a name to `raised` whenever an event fires, so that
 * one list shows both which events came and in what order. The current match, the ready flag and
 * the user's id are static, so the tests set them before they rely on them. The last test reads
 * chat records directly, without a running game.
 */
#include "backend/BCConfig.h"
#include "backend/JsonStringServices.h"
#include "online/BrainCloudServicesMulti.h"
#include "online/chat/DataChat.h"
#include "online/match/DataMatch.h"
#include "online/match/DataMatchTurn.h"
#include "online/match/MatchHandshake.h"
#include "platform/backend/BackendClient.h"
#include "screens/ScreensFixture.h"
#include "state/Globals.h"
#include "state/User.h"

using Service = BrainCloudServicesMulti;
using testing::ElementsAre;

namespace {

class OnlineService : public ScreensFixture {
protected:
    void SetUp() override { StartAtHome(); }

    template <class Event>
    void Note(Event& event, const char* name)
    {
        // The generic lambda accepts whatever arguments an event passes, so one helper serves them
        // all.
        event.Add(&listener, [this, name](const auto&...) { raised.push_back(name); });
    }

    static void ReceiveMatchEvent(const char* operation, const char* matchId, const Json& history = {})
    {
        const Json data{
            {"matchId", matchId}, {"from", {{"id", "rival"}}}, {"status", {{"history", history}}}};
        Service::instance->RTTAsyncMatchCallback(ToText({{"operation", operation}, {"data", data}}));
    }

    static void ReceiveMessage(const char* sender, const char* subject, const char* matchId = "m1")
    {
        const Json message{{"from", {{"id", sender}, {"name", sender}}},
                           {"content", {{"subject", subject}, {"matchId", matchId}}}};
        Service::instance->RTTMessagingCallback(
            ToText({{"operation", "INCOMING"}, {"data", {{"message", message}}}}));
    }

    static void ReceiveChat(const std::string& sender, const char* operation = "INCOMING")
    {
        const Json data{{"date", "1768478400000"},
                        {"ver", 1},
                        {"msgId", "7"},
                        {"chId", "channel"},
                        {"from", {{"id", sender}, {"name", sender}, {"pic", "f_01"}}},
                        {"content", {{"text", "ciao"}}}};
        Service::instance->RTTChatCallback(ToText({{"operation", operation}, {"data", data}}));
    }

    // Several messages are heard only from the opponent of the current match, so tests of those
    // need this first.
    static void SitWithRival()
    {
        Globals::DATA_MATCH_CURRENT = std::make_shared<DataMatch>("m1");
        Globals::DATA_MATCH_CURRENT->opponent = Tessavo::Game::Opponent{.Id = "rival"};
    }

    void OpenOnlineScreen() { Press({"previous", "btPlay"}); }

    std::vector<std::string> raised;
};

TEST_F(OnlineService, AHistoryMeansFoundReadyOrPlayedByItsLength)
{
    Note(Service::OnSuccessMatchMaking, "found");
    Note(Service::OnUpdateHistoryMatch, "played");
    const Json entry{{"matchState", {{"validatorSessionId", "theirs"}}}};

    // The five events up to the check below raise nothing: a turn before its match is announced,
    // the announcement itself, a turn of another match, a history that is no list, and text that
    // isn't valid JSON.
    ReceiveMatchEvent("SUBMIT_TURN", "m1", Json::array({entry})); // not announced yet
    ReceiveMatchEvent("CREATE_MATCH", "m1");
    ReceiveMatchEvent("SUBMIT_TURN", "another", Json::array({entry}));
    ReceiveMatchEvent("SUBMIT_TURN", "m1", "no list");
    Service::instance->RTTAsyncMatchCallback("{");
    EXPECT_THAT(raised, testing::IsEmpty());

    // One entry means that a match was found, two that both sides are ready, and three that a card
    // was played. The second step sets the flag without raising an event, so `raised` holds two
    // names after three histories.
    ReceiveMatchEvent("SUBMIT_TURN", "m1", Json::array({entry}));
    EXPECT_FALSE(MatchHandshake::IsMatchReadyForPlay);
    ReceiveMatchEvent("SUBMIT_TURN", "m1", Json::array({entry, entry}));
    EXPECT_TRUE(MatchHandshake::IsMatchReadyForPlay);
    EXPECT_EQ(Globals::DATA_MATCH_CURRENT->opponentSessionId, "theirs");
    ReceiveMatchEvent("SUBMIT_TURN", "m1", Json::array({entry, entry, entry}));
    EXPECT_THAT(raised, ElementsAre("found", "played"));
}

TEST_F(OnlineService, AMatchEventChangesOnlyWhatItNames)
{
    std::vector<std::size_t> lengths;
    Service::OnUpdateHistoryMatch.Add(&listener,
                                      [&](const Json& history) { lengths.push_back(history.size()); });
    SitWithRival();
    const std::shared_ptr<DataMatch> match = Globals::DATA_MATCH_CURRENT;
    match->deck = "denari7|coppe1";
    match->opponentSessionId = "known";

    // Announcing a new match to players already at a table keeps the same object and replaces only
    // its id, so the opponent and the deck survive.
    ReceiveMatchEvent("CREATE_MATCH", "m2");
    EXPECT_EQ(Globals::DATA_MATCH_CURRENT, match);
    EXPECT_EQ(match->matchId, "m2");
    EXPECT_TRUE(match->IsOpponent("rival"));
    EXPECT_EQ(match->deck, "denari7|coppe1");

    const std::string own = platform::BackendClient::Get().SessionId();
    ASSERT_FALSE(own.empty());
    const Json first{{"matchState", Json::object()}};
    // Neither of these second entries names a foreign session: one holds this game's own, the
    // other none. Both still make the match ready, but the known session must not be overwritten.
    for (const Json& ready :
         {Json{{"matchState", {{"validatorSessionId", own}}}}, Json{{"playerId", "rival"}}}) {
        // Reset in each pass, or the second would succeed on the flag left by the first.
        MatchHandshake::IsMatchReadyForPlay = false;
        ReceiveMatchEvent("SUBMIT_TURN", "m2", Json::array({first, ready}));
        EXPECT_TRUE(MatchHandshake::IsMatchReadyForPlay);
        EXPECT_EQ(match->opponentSessionId, "known");
    }
    // An empty list is passed on as an update too. The two histories of length 2 above were not,
    // so 0 is the only length noted.
    ReceiveMatchEvent("SUBMIT_TURN", "m2", Json::array());
    EXPECT_THAT(lengths, ElementsAre(0u));
}

TEST_F(OnlineService, OnlyTheOpponentOrTheChallengedFriendIsHeard)
{
    Note(Service::OnReceiveMsgChallengeAgain, "again");
    Note(Service::OnReceiveMsgDeclineChallengeInvite, "no rematch");
    Note(Service::OnReceiveQuiMatch, "quit");
    Note(Service::OnReceiveMsgDeclineChallengeInviteFreind, "no challenge");
    SitWithRival();
    // Makes rival the challenged friend as well as the opponent. Without it, the decline of a
    // friend's challenge would come from someone who was never challenged.
    Service::instance->ChallengeFriend(JsonStringServices::FormatJsonChallengeFriend("rival", "me", "m_02"));

    // The stranger sends all four subjects first and is ignored; the rival's four then give the
    // four names expected, in this order.
    for (const char* sender : {"stranger", "rival"})
        for (const char* subject :
             {"challenge-again", "decline-challenge-again", "quit-match", "decline-challenge-friend"})
            ReceiveMessage(sender, subject);
    // Quitting is heard only for the current match, and not once that match is played against a
    // bot. If either of these two messages got through, "quit" would appear again.
    ReceiveMessage("rival", "quit-match", "an earlier match");
    Globals::DATA_MATCH_CURRENT->matchType = DataMatch::BOT;
    ReceiveMessage("rival", "quit-match");

    EXPECT_THAT(raised, ElementsAre("again", "no rematch", "quit", "no challenge"));
}

TEST_F(OnlineService, TheTablesChatHearsOnlyItsTwoPlayers)
{
    DataChat chat;
    Service::OnReceiveChatMessageGame.Add(&listener,
                                          [&](const DataChatMessage& message) { chat.AddMessage(message); });
    Service::OnReceiveChatMessage.Add(&listener,
                                      [&](const DataChatMessage&) { FAIL() << "no pop-up is open"; });
    // Nobody sits at the table yet, so this message is dropped; the DELETED one below is dropped
    // for its operation. Of the three senders that follow, the stranger is left out, which makes
    // two messages.
    ReceiveChat("rival");
    SitWithRival();
    ReceiveChat("rival", "DELETED");
    for (const std::string& sender : {std::string("rival"), std::string("stranger"), User::PROFILE_ID})
        ReceiveChat(sender);
    ASSERT_EQ(chat.listMessages.size(), 2u);
    // The date arrived as text and is kept as a number.
    EXPECT_EQ(chat.listMessages[0].timestamp, 1'768'478'400'000);
    // The user wrote last, yet the peer stays the other player.
    EXPECT_EQ(chat.idPlayer, "rival");
}

TEST_F(OnlineService, OneTurnIsSentAtATimeAndTheReadyTurnIsSilent)
{
    Note(Service::OnFailSendSubmitTurnCard, "failed");
    const std::string request = JsonStringServices::FormatSendSubmitTurn(
        DataMatchTurn("owner", "unknown", 3, "me", "PLAYER", "denari7", {"coppe1"}, "me"));
    // The turn's state goes into the request as a nested object, not as quoted text.
    EXPECT_THAT(request,
                testing::HasSubstr(R"("version":3,"matchState":{"throwed":"denari7","taked":["coppe1"],)"
                                   R"("type":"PLAYER"},"currentPlayer":"me","nextPlayer":"me")"));

    // Each pass sends twice, and the second request is dropped while the first is under way. In
    // the first pass the ready turn fails silently; in the second the card's turn fails aloud.
    // That makes one "failed", where sending all four would give three.
    for (const bool isValidate : {true, false}) {
        Service::instance->SendSubmitTurn(request, isValidate, true);
        Service::instance->SendSubmitTurn(request, false, true);
        // Lets the answer arrive, or the next pass would find the earlier request still pending
        // and be dropped as well.
        game->Wait(0.2);
    }
    EXPECT_THAT(raised, ElementsAre("failed"));
}

TEST_F(OnlineService, AFailedSearchSaysSoAndLeavesNothingBehind)
{
    OpenOnlineScreen();
    game->Run("link off");
    game->Press("btRandom");
    game->WaitForMenu("popErrorMultiTimeout");
    // The busy flag and the subscription belong to the search, so both must be gone once it has
    // failed.
    EXPECT_FALSE(User::BUSY_FOR_INVITE);
    EXPECT_FALSE(Service::OnSuccessMatchMaking.HasSubscribers());

    // Neither the channel's return nor the old time-out revives the search.
    game->Run("link on");
    game->Press("btOk");
    game->Wait(21);
    EXPECT_THAT(OpenMenus(), ElementsAre("MultiplayerMenu"));

    // A new search has to work after the failed one, and ends at a table with a bot.
    game->Press("btRandom");
    game->WaitForMenu("PopChallengeRandom");
    EXPECT_TRUE(Globals::DATA_MATCH_CURRENT->IsAgainstBot());
}

} // namespace

namespace {

TEST(ChatRecords, ThePeerIsWhoeverElseWroteLast)
{
    // The user's id is shared by the whole program, so the old one is kept here and put back at
    // the end, as is the app id below.
    const std::string user = std::exchange(User::PROFILE_ID, "me");
    const auto entry = [](const char* sender, const char* channel) {
        // Here the date is a number and the version a text, the reverse of ReceiveChat, so both
        // forms have to be readable.
        return Json{{"date", 1},
                    {"ver", "2"},
                    {"msgId", "m"},
                    {"chId", channel},
                    {"from", {{"id", sender}, {"name", std::string("name of ") + sender}, {"pic", "f_01"}}},
                    {"content", {{"text", "ciao"}}}};
    };
    // The peer's message is followed by two of the user's. Name, picture and channel must still
    // come from the peer's, so the channel is "full" and not "mine".
    const Json mixed = Json::array({entry("peer", "full"), entry("me", "mine"), entry("me", "mine")});
    // Braces, because with parentheses this would declare a function.
    const DataChat conversation{JsonView(mixed)};
    EXPECT_EQ(conversation.listMessages.size(), 3u);
    EXPECT_EQ(conversation.idPlayer, "peer");
    EXPECT_EQ(conversation.namePlayer, "name of peer");
    EXPECT_EQ(conversation.nameAvatar, "f_01");
    EXPECT_EQ(conversation.channelId, "full");

    const Json ownOnly = Json::array({entry("me", "mine")});
    const DataChat monologue{JsonView(ownOnly)};
    EXPECT_EQ(monologue.listMessages.size(), 1u);
    // Joined, the four texts are empty only if each of them is.
    EXPECT_EQ(monologue.idPlayer + monologue.namePlayer + monologue.nameAvatar + monologue.channelId, "");

    Json broken = Json::array({entry("peer", "full")});
    // Text is accepted as a version only when it reads as a number.
    broken[0]["ver"] = "new";
    EXPECT_THROW(DataChat{JsonView(broken)}, JsonError);

    const std::string app = std::exchange(BCConfig::APP_ID_BRAINCLOUD, "app");
    EXPECT_EQ(DataChat::FullChannelId("a1_b2"), "app:dy:a1_b2");
    BCConfig::APP_ID_BRAINCLOUD = app;
    User::PROFILE_ID = user;
}

} // namespace
