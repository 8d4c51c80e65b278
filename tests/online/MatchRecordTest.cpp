/*
 * Checks how match records and single turns are read from the server's JSON, and how a turn is
 * written for it. One DataMatch is initialized again and again, so each record is tested against
 * what the earlier ones left in it. The order of those calls matters: the later expectations name
 * values from the record before.
 */
#include "online/match/DataMatch.h"
#include "online/match/DataMatchTurn.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/EmbeddedTransport.h"
#include "state/User.h"

#include <gtest/gtest.h>

namespace {

Json RecordOf(Json state)
{
    return {{"matchState", std::move(state)}};
}

TEST(MatchRecord, TheOpponentComesFromTheOtherPlayerAndGapsKeepWhatWasThere)
{
    User::PROFILE_ID = "user";
    const platform::BackendClient client{
        std::make_unique<platform::EmbeddedTransport>(
            platform::EmbeddedTransport::Host{[](const std::string&) { return "{}"; }}),
        "app"};
    // The owner's session tells something about the opponent only when it isn't this game's own.
    // The first record carries this id and leaves "noted earlier" in place; the second appends
    // "other" and replaces it.
    const std::string ownSession = client.SessionId();
    DataMatch match("m1");
    match.opponentSessionId = "noted earlier";

    match.Initialize(RecordOf({{"ownerSessionId", ownSession},
                               {"deck", "denari1,coppe2"},
                               {"matchType", "PLAYER"},
                               {"firstPlayer", "rival"},
                               {"ownerId", "rival"},
                               {"players",
                                {{{"playerId", "user"}, {"playerName", "Me"}, {"pictureUrl", "f_01"}},
                                 {{"playerId", "rival"},
                                  {"playerName", "Rival"},
                                  {"summaryFriendData", {{"userTitle", "not an object"}}}}}}}));
    EXPECT_EQ(match.opponentSessionId, "noted earlier");
    ASSERT_TRUE(match.opponent);
    EXPECT_EQ(match.opponent->Id, "rival");
    EXPECT_EQ(match.opponent->Name, "Rival");
    // The record gives the rival neither a picture nor a level, so these two are the values an
    // opponent has without them. Its userTitle is a text where an object belongs, which leaves the
    // title null instead of failing the record.
    EXPECT_EQ(match.opponent->AvatarName, "m_02");
    EXPECT_EQ(match.opponent->AILevel, 3);
    EXPECT_FALSE(match.opponent->isAI || match.opponent->isBoss);
    EXPECT_TRUE(match.userTitleObject.is_null());
    EXPECT_FALSE(match.matchWithFriend);
    EXPECT_EQ(match.deck, "denari1,coppe2");

    // A rematch's record that names only the user keeps the opponent.
    match.Initialize(RecordOf({{"ownerSessionId", ownSession + "other"},
                               {"isFriend", "True"},
                               {"deck", "spade3"},
                               {"matchType", "BOT"},
                               {"firstPlayer", "user"},
                               {"ownerId", "user"},
                               {"players", {{{"playerId", "user"}, {"playerName", "Me"}}}}}));
    EXPECT_EQ(match.opponentSessionId, ownSession + "other");
    // The flag is read both from the text "True", as here, and from a JSON boolean, as in the next
    // record. A record without it, like the first, means false.
    EXPECT_TRUE(match.matchWithFriend);
    EXPECT_TRUE(match.IsAgainstBot());
    ASSERT_TRUE(match.opponent);
    EXPECT_EQ(match.opponent->Id, "rival");

    // A record without its deck fails, and what came before the deck is already taken.
    EXPECT_THROW(match.Initialize(RecordOf({{"ownerSessionId", ownSession}, {"isFriend", false}})),
                 JsonError);
    EXPECT_FALSE(match.matchWithFriend);
    EXPECT_EQ(match.deck, "spade3");
    EXPECT_THROW(match.Initialize(Json::object()), JsonError);
}

TEST(MatchRecord, ATurnIsWrittenInItsFixedFormAndReadBackWithoutItsWinner)
{
    const DataMatchTurn lead("owner", "m1", 2, "user", DataMatch::PLAYER, "denari7", {}, "");
    // Compared as text, so the order of the keys and the absence of spaces count too. Keys sorted
    // by name would put taked before throwed and fail here.
    EXPECT_EQ(lead.matchState, R"({"throwed":"denari7","taked":[],"type":"PLAYER"})");

    const Json entry{{"playerId", "rival"},
                     {"matchState", {{"throwed", "coppe1"}, {"taked", {"denari7"}}, {"type", "AI"}}}};
    const DataMatchTurn read(entry, 3);
    EXPECT_EQ(read.version, 3);
    EXPECT_EQ(read.currentPlayer, "rival");
    EXPECT_EQ(read.cardThrowed, "coppe1");
    EXPECT_EQ(read.cardsTaked, std::vector<std::string>{"denari7"});
    EXPECT_EQ(read.typePlayer, "AI");
    EXPECT_EQ(read.winner, "");
    // The written form is made only when a turn is composed from its parts; a turn that was read
    // leaves it empty.
    EXPECT_EQ(read.matchState, "");

    // An entry with no matchState at all is accepted as a turn without cards. Once there is a
    // matchState, the loop below shows that each of its three keys is required.
    const DataMatchTurn ready(Json{{"playerId", "user"}}, 1);
    EXPECT_EQ(ready.currentPlayer, "user");
    EXPECT_EQ(ready.cardThrowed, "");
    EXPECT_TRUE(ready.cardsTaked.empty());

    for (const char* missing : {"throwed", "taked", "type"}) {
        // A fresh copy in each pass, so that exactly one key is missing at a time.
        Json incomplete = entry;
        incomplete["matchState"].erase(missing);
        EXPECT_THROW(DataMatchTurn(incomplete, 4), JsonError) << missing;
    }
}

} // namespace
