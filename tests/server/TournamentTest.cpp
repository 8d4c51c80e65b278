/*
 * Takes players through tournament rounds: points from won games, the end of a round, its
 * announced result and the entry into the next one. Finish() moves the clock past the end of the
 * round and reads the announcement; Subscribe() answers it, which pays a prize that is due and,
 * unless refused, starts the next round. WinRound() does all of this with a win. The clock is
 * shared, so ending one player's round moves time for the others too. The tiers lead from
 * "principianti" through "regionale" to "nazionale".
 */
#include "support/TestBackend.h"

#include <gmock/gmock.h>

namespace {

struct Tournament : testing::Test, TestBackend {
    Json Current(const Player& player)
    {
        return Json::parse(UserData(player)["attributes"]["torneo"].get<std::string>());
    }

    // Lets the player's round end, and returns what is then announced.
    Json Finish(const Player& player)
    {
        // Never sets the clock back. If the round is already over, the announcement is just read
        // again.
        now = std::max(now, Current(player)["endTime"].get<std::int64_t>() + 1);
        return UserData(player)["tournamentExpired"]["data"];
    }

    Json Subscribe(const Player& player, const std::string& region = "", bool refuse = false)
    {
        return Request(player, "subscribeTournament", {{"regione", region}, {"refuse", refuse}});
    }

    Json Board(const Player& player, const std::string& tier)
    {
        return Request(player, "getTournamentLeaderboard", {{"type", tier}, {"division", ""}});
    }

    void WinRound(const Player& player)
    {
        Score(player, true);
        Finish(player);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(Subscribe(player)["status"], 200);
    }

    Player anna = LogIn("anna");
};

TEST_F(Tournament, TheFirstTenWithPointsWinAndEarlierBreaksATie)
{
    std::vector<Player> others;
    // All eleven have the same points, so the order in which they scored decides. Anna has none
    // and comes last, at index 11.
    for (int i = 0; i < 11; ++i) Score(others.emplace_back(LogIn(std::to_string(i))), true);
    const Json board = Board(anna, "principianti")["data"]["data"];
    EXPECT_EQ(board["winUpTo"], 10);
    EXPECT_EQ(board["leaderboard"][0]["playerId"], others[0].Id());
    EXPECT_EQ(board["leaderboard"][11]["playerId"], anna.Id());
    EXPECT_EQ(Board(anna, "nazionale")["message"], "FirstLeaderboardNotGenerated");
    EXPECT_EQ(Subscribe(anna)["message"], "alreadySubscribed");
    EXPECT_EQ(Request(anna, "leaderboards")["data"]["single"]["data"]["podium"].size(), 3u);

    // The tenth is the last winner. By now the round is over, so the late win of the eleventh
    // brings him the announcement and does not lift him from rank 11. Below the lowest tier there
    // is nothing, so he stays in it.
    EXPECT_EQ(Finish(others[9])["won"], true);
    EXPECT_TRUE(Score(others[10], true)["data"].contains("tournamentExpired"));
    const Json lost = Finish(others[10]);
    EXPECT_EQ(lost["won"], false);
    EXPECT_EQ(lost["previousResults"]["tRank"], 11);
    EXPECT_EQ(lost["tipoNext"], "principianti");
    EXPECT_EQ(lost["autoSubscribe"], true);
}

TEST_F(Tournament, ThePrizeIsAnnouncedUntilItIsPaidOnce)
{
    Score(anna, true);
    const int before = Coins(anna);
    const Json end = Finish(anna);
    EXPECT_EQ(end["previousResults"]["rewards"]["currency"]["coins"], 500);
    EXPECT_EQ(end["tournamentConfigs"][0]["tournamentCode"], "torneo_regionale");
    // Announcing the prize does not pay it. The result survives a restart and is the same when
    // asked for again.
    EXPECT_EQ(Coins(anna), before);

    Restart();
    EXPECT_EQ(Finish(anna), end);
    // Refusing the next round still pays the 500 coins, but gives up the step to the higher tier.
    // The second call pays nothing more.
    EXPECT_EQ(Subscribe(anna, "", true)["data"]["tipoNext"], "principianti");
    Subscribe(anna, "", true);
    EXPECT_EQ(Coins(anna), before + 500);
    EXPECT_FALSE(UserData(anna).contains("tournamentExpired"));
    EXPECT_EQ(UserData(anna)["summaryFriendData"]["userTitle"],
              Json({{"type", "principianti"}, {"count", 1}}));
}

TEST_F(Tournament, WinsLeadUpAndALossLeadsBackToTheKnownRegion)
{
    Score(anna, true);
    Finish(anna);
    Subscribe(anna, "Molise");
    WinRound(anna);
    EXPECT_EQ(Current(anna)["type"], "nazionale");
    Score(anna, true);
    const Json top = Finish(anna);
    // There is no tier above this one, so the winner stays and enters again without a fee.
    EXPECT_EQ(top["autoSubscribe"], true);
    EXPECT_EQ(top["tournamentConfigs"][0]["entryFee"]["coins"], 0);
    Subscribe(anna);

    // Without a point she loses, although nobody else plays.
    EXPECT_EQ(Finish(anna)["won"], false);
    const int before = Coins(anna);
    // No region is given this time; it is known from the first entry. The way back down costs the
    // fee of 500 coins.
    Subscribe(anna);
    EXPECT_EQ(Current(anna)["division"], "Molise");
    EXPECT_EQ(Coins(anna), before - 500);
    EXPECT_EQ(Board(LogIn("bruno"), "regionale")["data"]["data"]["leaderboard"][0]["playerId"], anna.Id());
}

TEST_F(Tournament, AFeeThatCannotBePaidChangesNothing)
{
    WinRound(anna);
    // Spends coins that the next fee would need. Comparing all her data afterwards shows that the
    // failed entry left no trace, not even on the announcement.
    Call(anna.token, "purchase", {{"defId", "hearts_1"}, {"quantity", 1}});
    Finish(anna);
    const Json before = UserData(anna);
    EXPECT_EQ(Subscribe(anna)["status_message"], "insufficientFunds");
    EXPECT_EQ(UserData(anna), before);
}

TEST_F(Tournament, TheUpgradeKeepsAPrizeThatIsDueAndStopsAtTheTop)
{
    const Json upgrade{{"defId", "tournament_upgrade_briscola"}, {"quantity", 1}};
    EXPECT_EQ(Call(anna.token, "purchase", upgrade)["reason_code"], 40385);
    EXPECT_EQ(Current(anna)["type"], "principianti");
    // Sixty drops of 2 gems make 120, which is what lets both upgrades through after the refusal
    // above.
    for (int i = 0; i < 60; ++i) Request(anna, "coindropreward", {{"currency", "Gems"}, {"amount", "2"}});
    Score(anna, true);
    Finish(anna);
    const int before = Coins(anna);
    // The first upgrade pays the prize that was waiting, the second adds no coins. She also leaves
    // the board of the tier she passes through.
    for (const char* tier : {"regionale", "nazionale"}) {
        Call(anna.token, "purchase", upgrade);
        EXPECT_EQ(Current(anna)["type"], tier);
    }
    EXPECT_EQ(Coins(anna), before + 500);
    EXPECT_THAT(Board(anna, "regionale")["data"]["data"]["leaderboard"], testing::IsEmpty());

    const Json atTop = UserData(anna);
    // At the top the purchase is refused with a code of its own, and nothing is taken for it.
    EXPECT_EQ(Call(anna.token, "purchase", upgrade)["reason_code"], 40001);
    EXPECT_EQ(UserData(anna), atTop);
}

} // namespace
