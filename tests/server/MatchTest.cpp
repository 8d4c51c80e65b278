/*
 * Plays matches among three online players: pairing, turns, bot games, rematches, challenges and
 * quitting. TakeMatch() reads the announcement of a new match and keeps its id, first record and
 * deck in the fixture; Submit() and Ready() then use that id, so it must run after each new match.
 * A turn's version is its index in the history: 0 is the creation, 1 the ready message of the
 * second player, and cards start at 2. Time passes only where a test moves `now`.
 */
#include "engine/storage/Files.h"
#include "engine/text/Strings.h"
#include "support/TestBackend.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// In milliseconds. An offer of exactly this age has already lapsed, so the tests move the clock by
// just this much.
constexpr std::int64_t offerLifetime = 20'000;

struct Match : testing::Test, TestBackend {
    // Follows the match that `player` has just been told of; returns its history.
    Json TakeMatch(const Player& player)
    {
        const std::vector<Json> news = TakeEvents(player);
        // The creation must come first, so older events have to be taken or cleared beforehand.
        // Each later event carries the whole history so far: the first one has one entry, the
        // second two.
        EXPECT_EQ(news.at(0)["operation"], "CREATE_MATCH");
        for (std::size_t i = 1; i < news.size(); ++i)
            EXPECT_EQ(news[i]["data"]["status"]["history"].size(), i);
        matchId = news[0]["data"]["matchId"];
        Json history = news.at(news.size() - 1)["data"]["status"]["history"];
        // The first entry holds the players and the deck, whose cards are packed into one text
        // with '|' between them.
        record = history[0]["matchState"];
        deck = engine::Split(record["deck"].get<std::string>(), '|');
        return history;
    }

    // Anna leads.
    void Pair()
    {
        // Clearing here lets TakeMatch() find the creation in front. Clearing again at the end
        // means that a test counts only its own events. Anna searches first and so gets the first
        // seat, which leaves the ready message to bruno.
        events.clear();
        Request(anna, "automatchmaking");
        Request(bruno, "automatchmaking");
        TakeMatch(anna);
        Ready(bruno);
        events.clear();
    }

    // `mover` is the player whose turn it is, not always the sender: bruno may send a card for
    // anna if it is marked "AI".
    Json Submit(const Player& sender, int version, const std::string& mover, const Json& state)
    {
        return Request(
            sender, "submitasyncmatchturn",
            {{"matchId", matchId}, {"version", version}, {"matchState", state}, {"currentPlayer", mover}});
    }

    Json Ready(const Player& player) { return Submit(player, 1, player.Id(), {{"opponent", "ready"}}); }

    static Json Card(const std::string& name, const std::string& type = "PLAYER")
    {
        return {{"throwed", name}, {"taked", Json::array()}, {"type", type}};
    }

    // One body serves all the challenge calls. It names bruno as first player whoever sends it.
    Json To(const Player& sender, const std::string& api, const Player& target)
    {
        return Request(sender, api, {{"toId", target.Id()}, {"firstPlayer", bruno.Id()}, {"text", "busy"}});
    }

    std::vector<std::string> Subjects(const Player& player)
    {
        std::vector<std::string> subjects;
        for (Json event : TakeEvents(player))
            subjects.push_back(event["data"]["message"]["content"]["subject"]);
        return subjects;
    }

    Player anna = LogIn("anna"), bruno = LogIn("bruno"), carla = LogIn("carla");
    server::Backend::ChannelId annasChannel = GoOnline(anna), brunosChannel = GoOnline(bruno),
                               carlasChannel = GoOnline(carla);
    std::string matchId;
    Json record;
    std::vector<std::string> deck;
};

TEST_F(Match, TwoSearchersPlayAWholeGameAcrossARestart)
{
    // Searching twice must not pair anna with herself.
    EXPECT_TRUE(Request(anna, "automatchmaking").contains("NO_MATCHES"));
    EXPECT_TRUE(Request(anna, "automatchmaking").contains("NO_MATCHES"));
    EXPECT_EQ(Request(bruno, "automatchmaking")["data"], "CreateMatchSuccess");
    EXPECT_EQ(TakeMatch(anna), TakeMatch(bruno));
    EXPECT_EQ(std::set(deck.begin(), deck.end()).size(), 40u);
    EXPECT_EQ(record["firstPlayer"], anna.Id());
    EXPECT_EQ(record["ownerSessionId"], anna.data["sessionId"]);
    EXPECT_EQ(record["players"][1]["playerName"], bruno.data["playerName"]);

    Ready(bruno);
    // A repeated ready message is answered without an error but adds no turn, so anna sees just
    // one event.
    EXPECT_FALSE(Ready(bruno).contains("message"));
    const std::vector<Json> ready = TakeEvents(anna);
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0]["data"]["status"]["history"][1]["matchState"]["validatorSessionId"],
              bruno.data["sessionId"]);

    // The game has to go on from what was stored. Both players open new channels, since the pushes
    // are counted below.
    Restart();
    events.clear();
    GoOnline(anna);
    GoOnline(bruno);
    for (int card = 0; card < 40; ++card) {
        // Cards are played in deck order, and the lead changes with every pair: anna, bruno,
        // bruno, anna, and so on. Card 0 is version 2 and card 39 is version 41, which makes 42
        // entries with the creation and the ready message.
        const Player& mover = card % 4 == 0 || card % 4 == 3 ? anna : bruno;
        ASSERT_EQ(Submit(mover, card + 2, mover.Id(), Card(deck[card]))["status"], 200);
    }
    const std::vector<Json> seen = TakeEvents(anna);
    ASSERT_EQ(seen.size(), 40u);
    EXPECT_EQ(seen.back()["data"]["status"]["history"].size(), 42u);
    EXPECT_EQ(seen, TakeEvents(bruno));
    EXPECT_THAT(TakeEvents(carla), IsEmpty());
}

TEST_F(Match, DamagedMatchesDoNotTakeTheProfilesAlong)
{
    Pair();
    // The backend has to be gone before the file under it is replaced.
    backend.reset();
    engine::ReplaceFile(folder.Path() / "matches.sqlite", std::string(5000, 'x'));
    Restart();
    // The old match is lost, but the tokens of both players still work and a new match can start.
    EXPECT_EQ(Ready(bruno)["status"], 400);
    EXPECT_EQ(Request(anna, "automatchmaking", {{"type", "bot"}})["data"], "CreateMatchSuccess");
}

TEST_F(Match, OfTwoTurnsForOneVersionTheLateOneGetsTheHistory)
{
    Pair();
    // Bruno's card for anna takes version 2, so her own card for that version is late. She gets
    // the three turns so far, with his at index 2, and can catch up from there. Bruno sees one
    // push, as the late turn sends none.
    Submit(bruno, 2, anna.Id(), Card(deck[0], "AI"));
    const Json late = Submit(anna, 2, anna.Id(), Card(deck[2]));
    EXPECT_EQ(late["message"], "VersionFailed");
    ASSERT_EQ(late["data"]["turns"].size(), 3u);
    EXPECT_EQ(late["data"]["turns"][2], Json({{"playerId", anna.Id()}, {"matchState", Card(deck[0], "AI")}}));
    EXPECT_EQ(TakeEvents(bruno).size(), 1u);
}

TEST_F(Match, FalseTurnsAndStrangersAreRefused)
{
    Pair();
    Submit(anna, 2, anna.Id(), Card(deck[0]));
    events.clear();
    // Version 3 is bruno's turn, with the first card already on the table. His attempts go wrong
    // in the mover, in the card or in the state itself; carla has no part in the match at all.
    // None of this may reach the other players.
    for (const Json& reply :
         {Submit(carla, 3, carla.Id(), Card(deck[1])), Submit(carla, 0, carla.Id(), Card(deck[1])),
          Submit(bruno, 3, anna.Id(), Card(deck[1])), Submit(bruno, 3, bruno.Id(), Card(deck[0])),
          Submit(bruno, 3, bruno.Id(), Card("cuori1")), Submit(bruno, 3, bruno.Id(), "text"),
          Request(carla, "quitmatch", {{"matchId", matchId}, {"penality", "false"}}),
          To(carla, "challengeagain", bruno), To(carla, "declinematchagain", anna),
          Request(carla, "CreateAsyncMatch", {{"playerId", anna.Id()}})})
        EXPECT_EQ(reply["status"], 400) << reply;
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Match, ASearchEndsWithTimeOrWithItsChannel)
{
    Request(anna, "automatchmaking");
    // The search goes with the channel, and opening a new one does not bring it back, so bruno
    // finds nobody. His own search is then exactly as old as the limit when carla asks.
    backend->CloseChannel(annasChannel);
    GoOnline(anna);
    EXPECT_TRUE(Request(bruno, "automatchmaking").contains("NO_MATCHES"));
    now += offerLifetime;
    EXPECT_TRUE(Request(carla, "automatchmaking").contains("NO_MATCHES"));
}

TEST_F(Match, TheBotTakesEitherSeatButNeverReplacesAPerson)
{
    const Json bot{{"type", "bot"}};
    Request(carla, "automatchmaking");
    Request(carla, "automatchmaking", bot);
    // The bot in the second seat has sent its ready message by itself, hence two entries. In the
    // rematch below it owns the match, and the second seat is carla's: she has not answered yet,
    // so only the creation is there.
    EXPECT_EQ(TakeMatch(carla).size(), 2u);
    EXPECT_EQ(record["matchType"], "BOT");
    const Json botId = record["players"][1]["playerId"];
    EXPECT_EQ(Request(carla, "playerdata", {{"playerId", botId}})["data"]["playerName"],
              record["players"][1]["playerName"]);

    Request(carla, "challengeagain", {{"toId", botId}, {"firstPlayer", botId}});
    EXPECT_EQ(TakeMatch(carla).size(), 1u);
    EXPECT_EQ(record["ownerId"], botId);

    Pair();
    EXPECT_EQ(record["players"][1]["playerId"], bruno.Id());
    // Anna already has an opponent. Her late request for a bot is answered as a success, but no
    // second match is announced.
    EXPECT_EQ(Request(anna, "automatchmaking", bot)["data"], "CreateMatchSuccess");
    EXPECT_THAT(TakeEvents(anna), IsEmpty());
}

TEST_F(Match, ARematchNeedsBothPlayersInTime)
{
    Pair();
    // There is nothing to accept yet. The same answer comes after a challenge was declined and
    // after one has lapsed.
    EXPECT_EQ(To(bruno, "startmatchagain", anna)["status"], 400);
    To(anna, "challengeagain", bruno);
    To(bruno, "declinematchagain", anna);
    EXPECT_THAT(Subjects(anna), ElementsAre("decline-challenge-again"));
    EXPECT_EQ(To(bruno, "startmatchagain", anna)["status"], 400);
    To(anna, "challengeagain", bruno);
    now += offerLifetime;
    EXPECT_EQ(To(bruno, "startmatchagain", anna)["status"], 400);
    TakeEvents(bruno);

    // Accepting and challenging back both start the rematch. Bruno leads because the requests name
    // him, and the deck is dealt anew.
    for (const char* answer : {"startmatchagain", "challengeagain"}) {
        const Json before = record;
        To(anna, "challengeagain", bruno);
        EXPECT_THAT(Subjects(bruno), ElementsAre("challenge-again"));
        To(bruno, answer, anna);
        EXPECT_EQ(TakeMatch(anna), TakeMatch(bruno));
        EXPECT_EQ(record["firstPlayer"], bruno.Id());
        EXPECT_NE(record["deck"], before["deck"]);
    }
}

TEST_F(Match, QuittingCostsOnceAndLeavesTheMatchOpen)
{
    Pair();
    const int before = Coins(anna);
    // Names carla as the opponent on purpose. The notice still goes to bruno, who really is in the
    // match.
    const Json quit{{"matchId", matchId}, {"toId", carla.Id()}, {"userLevel", "0"}, {"penality", "true"}};
    Request(anna, "quitmatch", quit);
    EXPECT_EQ(TakeEvents(bruno).at(0)["data"]["message"]["content"],
              Json({{"subject", "quit-match"}, {"matchId", matchId}}));
    // The penalty of 33 coins is taken once, however often she quits. Bruno can still play on by
    // sending cards for her.
    Request(anna, "quitmatch", quit);
    EXPECT_EQ(Coins(anna), before - 33);
    EXPECT_THAT(TakeEvents(carla), IsEmpty());
    EXPECT_EQ(Submit(bruno, 2, anna.Id(), Card(deck[0], "AI"))["status"], 200);

    // Kept because Pair() overwrites `matchId`. Two days and a new match later, the old id is
    // refused.
    const std::string old = matchId;
    now += 2 * 86'400'000;
    Pair();
    EXPECT_EQ(Request(anna, "quitmatch", {{"matchId", old}, {"penality", "false"}})["status"], 400);
}

TEST_F(Match, OnlyAnOnlineFriendIsChallengedAndTheOneWhoAcceptsLeads)
{
    EXPECT_EQ(To(anna, "challengefriend", bruno)["status"], 400);
    MakeFriends(anna, bruno);
    To(anna, "challengefriend", bruno);
    EXPECT_EQ(TakeEvents(bruno).at(0)["data"]["message"]["content"]["avatar"], anna.data["pictureUrl"]);
    To(bruno, "declinematchfriend", anna);
    EXPECT_EQ(TakeEvents(anna).at(0)["data"]["message"]["content"]["text"], "busy");
    EXPECT_EQ(To(bruno, "startmatchfriend", anna)["status"], 400);

    To(anna, "challengefriend", bruno);
    now += 20'000; // as long as the challenger waits
    EXPECT_EQ(To(bruno, "startmatchfriend", anna)["status"], 400);

    To(anna, "challengefriend", bruno);
    // One second short of the limit the challenge still stands, but only for the player it was
    // meant for: carla is refused, and her attempt does not use it up.
    now += 19'000;
    EXPECT_EQ(To(carla, "startmatchfriend", anna)["status"], 400);
    To(bruno, "startmatchfriend", anna);
    TakeMatch(anna);
    EXPECT_EQ(record["isFriend"], true);
    EXPECT_EQ(record["firstPlayer"], bruno.Id());

    backend->CloseChannel(brunosChannel);
    EXPECT_EQ(To(anna, "challengefriend", bruno)["status"], 400);
}

} // namespace
