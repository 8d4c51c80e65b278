/*
 * Plays out the weekly tournament from ranking to prize, next offer and enrolment, mostly by
 * driving a running game. The fixture edits the backend's SQLite file directly to set coins, tier,
 * scores and rivals, moves the clock past the week, then raises the user-info event so the game
 * discovers the end. From there the tests press buttons and check the open menus, the `User` and
 * `Globals` state, or the stored balance. Database edits come before the step that makes the game
 * read them. Two plain tests check the choice of offer and the date format without a fixture.
 */
#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "online/tournament/LeaderboardsTorneoMenu.h"
#include "online/tournament/PopUpSubscribeTorneo.h"
#include "screens/ScreensFixture.h"
#include "state/Globals.h"
#include "state/User.h"

#include <fmt/format.h>

using testing::ElementsAre;

namespace {

// In seconds, the unit taken by the `skip` command and `--now`: 604,800.
constexpr int week = 7 * 86400;

class Tournament : public ScreensFixture {
protected:
    void RunSql(const std::string& sql) const
    {
        SQLite::Database((data.Path() / "backend.sqlite").string(), SQLite::OPEN_READWRITE).exec(sql);
    }

    // `changes` are pairs of a JSON path and a value.
    void ChangeProfile(const std::string& changes) const
    {
        // `changes` is pasted in as SQL, so text values need their own single quotes while numbers
        // go bare, as in `'$.coins.balance', 7`.
        RunSql(fmt::format("UPDATE profiles SET state = json_set(state, {}) WHERE id = '{}'", changes,
                           User::PROFILE_ID));
    }

    // "Rival 1" has 1,000 points, "Rival 2" 2,000, and so on.
    void AddRivals(int count) const
    {
        // Each rival is a copy of the player's profile with a new id and name, so that profile
        // must already exist: the SELECT would otherwise insert nothing. The score is the number
        // followed by three zeros, so rival 3 gets 3000.
        for (int rival = 1; rival <= count; ++rival)
            RunSql(
                fmt::format("INSERT INTO profiles SELECT 'r{0}', 'r{0}', 0, json_set(state, '$.id', 'r{0}', "
                            "'$.name', 'Rival {0}') FROM profiles WHERE id = '{1}';"
                            "INSERT INTO standings VALUES (1, 'r{0}', {0}000, 0)",
                            rival, User::PROFILE_ID));
    }

    // In these tests 70 points make a winner and 0 a loser. Tier and score are stored before the
    // clock passes the end by one second, and the event then makes the game notice it.
    void EndTournament(const std::string& tier, int points)
    {
        ChangeProfile(fmt::format("'$.tournament.type', '{}'", tier));
        RunSql(fmt::format("UPDATE standings SET score = {} WHERE profile = '{}'", points, User::PROFILE_ID));
        game->Run(fmt::format("skip {}", week + 1));
        BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO);
        game->WaitUntil("the tournament's end", [] { return Globals::TORNEO_EXPIRED; });
    }

    void ExpectEnrolled(const std::string& tier, int coins)
    {
        // A single open menu means the whole chain of pop-ups is done; checking earlier could read
        // the old tier or balance.
        game->WaitUntil("the pop-ups to close", [&] { return OpenMenus().size() == 1; });
        EXPECT_FALSE(Globals::TORNEO_EXPIRED);
        EXPECT_EQ(User::dataTorneoAttributes->type, tier);
        EXPECT_EQ(USER_COINS::BALANCE, coins);
    }

    std::vector<std::string> RankingRows()
    {
        std::vector<std::string> names;
        // The `winUpTo` marker sits among the player rows, so its parent's children give the
        // ranking in display order, marker included.
        for (const auto& row : Manager().GO_LeaderboardsTorneoMenu->Find("winUpTo")->Parent()->Children())
            names.push_back(row->name);
        return names;
    }
};

} // namespace

TEST(TournamentOffer, TheCaseFollowsTheOutcomeAndTheTiers)
{
    using enum PopUpSubscribeTorneo::TYPE_SUB;
    const std::string P = "torneo_principianti", R = "torneo_regionale", N = "torneo_nazionale";
    // Outcome, next tier, current tier if known, expected case. The outcome alone doesn't settle
    // it: with both tiers national, a win gives N_N_WON and a loss R_N_WON, while a loss leading
    // from P to R still gives P_R_WON.
    const std::tuple<bool, std::string, std::optional<std::string>, PopUpSubscribeTorneo::TYPE_SUB> cases[] =
        {{true, R, N, P_R_WON},  {true, N, {}, R_N_WON},  {true, N, N, N_N_WON},
         {true, N, P, P_R_WON},  {false, P, R, P_P_LOST}, {false, R, {}, R_P_LOST},
         {false, R, P, P_R_WON}, {false, R, N, N_R_LOST}, {false, N, N, R_N_WON}};
    for (const auto& [won, next, current, expected] : cases)
        EXPECT_EQ(PopUpSubscribeTorneo::DefineCase(won, next, current), expected)
            << won << ' ' << next << ' ' << current.value_or("none");
}

TEST(TournamentPeriod, IsPaddedAndInUtc)
{
    // The range runs from midnight UTC on 1 March to the last millisecond of 9 March, so a local
    // zone on either side of UTC would shift one of the dates.
    EXPECT_EQ(LeaderboardsTorneoMenu::FormateDateTournament(1'772'323'200'000, 1'773'100'799'999),
              "01/03 - 09/03");
}

TEST_F(Tournament, AWinnerCollectsThePrizeChoosesARegionAndPaysTheFee)
{
    StartAtHome();
    ChangeProfile("'$.coins.balance', 0");
    EndTournament("principianti", 70);
    game->WaitForText("YOU WON THE");
    EXPECT_FALSE(game->HasControl("btClaim"));
    Press({"btClaim", "btAccept", "Veneto", "Sicilia", "btContinue"});
    // Starting from 0 coins, the fee can only come out of the prize, which it uses up exactly.
    ExpectEnrolled("regionale", 0);
    EXPECT_EQ(User::dataTorneoAttributes->division, "Sicilia");
}

TEST_F(Tournament, APrizeCollectedBeforeARestartIsPaidOnce)
{
    const auto runAt = [&](int seconds) {
        return std::make_unique<DriverProcess>(
            data.Path(), std::vector<std::string>{"--scene", "main", "--now",
                                                  std::to_string(LocalDriver::DefaultNow + seconds)});
    };
    // The temporary process ends with this statement, leaving a profile and a standing in the data
    // folder for the SQL below.
    WaitForFirstScreen(*runAt(0), "btContinue");
    RunSql("UPDATE standings SET score = 70");
    const auto collect = [&] {
        auto run = runAt(week + 60);
        WaitForFirstScreen(*run, "btClaim");
        run->Press("btClaim");
        run->WaitForMenu(UI_Manager::ID_POP_SUBSCRIBE);
        return run;
    };
    // Dropping the returned process ends the game right after the claim, with the subscription
    // offer still open.
    collect();
    const std::string coinsQuery = "SELECT json_extract(state, '$.coins.balance') FROM profiles";
    // Read after the first claim, so claiming again and closing the offer may add one prize of 500
    // in total, not two.
    const int before = std::stoi(AtBackend(coinsQuery).at(0));
    collect()->Press("btClose");
    const auto later = runAt(week + 120);
    later->Wait(4);
    EXPECT_FALSE(later->HasMenu(UI_Manager::ID_POP_CLAIM));
    EXPECT_THAT(AtBackend(coinsQuery), ElementsAre(std::to_string(before + 500)));
}

TEST_F(Tournament, ABeginnerWhoLostIsEnrolledAgainUnasked)
{
    StartAtHome();
    ChangeProfile("'$.coins.balance', 7");
    EndTournament("principianti", 0);
    game->WaitForText("BAD LUCK");
    EXPECT_FALSE(game->HasText("Your final place"));
    BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO); // announces the end once more
    game->Wait(1);
    // The repeated event must not stack a second pop-up on the first.
    EXPECT_THAT(OpenMenus(), ElementsAre("HomeMenu", "PopUpLostTorneo"));
    Press({"btContinue"});
    ExpectEnrolled("principianti", 7);
}

TEST_F(Tournament, OneCoinShortKeepsTheOfferOpenAndClosingItRefuses)
{
    StartAtHome();
    ChangeProfile("'$.coins.balance', 499");
    EndTournament("nazionale", 0);
    Press({"btContinue", "btAccept"});
    EXPECT_TRUE(game->HasText("more coins to enter the REGIONAL TOURNAMENT"));
    Press({"btNo"});

    // Only the game's copy changes; the database still holds 499. The local check now passes, the
    // backend refuses, and the final balance is 499 again.
    USER_COINS::BALANCE = 500; // now it is the backend that finds the shortage
    Press({"btAccept", "btNo"});
    EXPECT_TRUE(Globals::TORNEO_EXPIRED);
    Press({"btClose"});
    ExpectEnrolled("principianti", 499);
}

TEST_F(Tournament, AFailedSubscriptionSaysSoAndEndsTheFlow)
{
    StartAtHome();
    EndTournament("nazionale", 70);
    Press({"btClaim"});
    game->WaitForText("Defend your title");
    // The link is cut only once the offer is showing, so the claim goes through and just the
    // subscription fails.
    game->Run("link off");
    Press({"btJoin"});
    game->WaitForMenu("popUpErrorSubscribe");
    game->Wait(0.5);
    EXPECT_FALSE(game->HasMenu(UI_Manager::ID_POP_SUBSCRIBE));
    EXPECT_FALSE(Globals::TORNEO_EXPIRED);
}

TEST_F(Tournament, TheRankingMarksTheLastWinningPlaceAndOutlastsFailures)
{
    StartAtHome();
    AddRivals(11);
    Press({"btTournaments"});
    const std::vector<std::string> rows = RankingRows();
    ASSERT_EQ(rows.size(), 13);
    // Eleven rivals, the player and the marker make 13 rows. Scores descend from Rival 11, so
    // index 9 is Rival 2 in tenth place, and the marker follows it.
    EXPECT_THAT(std::vector(rows.begin() + 9, rows.end()),
                ElementsAre("Rival 2", "winUpTo", "Rival 1", User::PLAYER_NAME));
    EXPECT_TRUE(game->HasText("11.000"));
    Press({"Rival 11"});
    EXPECT_THAT(OpenMenus(), ElementsAre("LeaderboardsTorneoMenu", "popUpPlayerProfile"));
    Manager().ClosePopUp("popUpPlayerProfile");

    Press({"nazionale"});
    EXPECT_TRUE(game->HasMenu("errorPopUpLeaderNotGenerated"));
    Press({"btOk"});
    game->Run("link off");
    // With a ranking already on screen, failed loads leave its rows in place without a pop-up;
    // opening the ranking from home offline instead reports an error and returns there.
    Press({"regionale", "principianti"});
    EXPECT_THAT(OpenMenus(), ElementsAre("LeaderboardsTorneoMenu"));
    EXPECT_EQ(RankingRows(), rows);

    Press({"btBack", "btTournaments"});
    game->WaitForMenu("errorPopUpLeader");
    Press({"btOk"});
    EXPECT_THAT(OpenMenus(), ElementsAre("HomeMenu"));
}

TEST_F(Tournament, TheStoreAndTheMiniGamesLeadBackToTheRanking)
{
    StartAtHome();
    Press({"btTournaments"});
    for (const auto& [button, screen] :
         {std::pair{"btShop", "StoreMenu"}, {"btMinigames", "MiniGamesMenu"}}) {
        Press({button});
        EXPECT_THAT(OpenMenus(), ElementsAre(screen));
        Press({"btBack"});
        EXPECT_THAT(OpenMenus(), ElementsAre("LeaderboardsTorneoMenu"));
    }
}

TEST_F(Tournament, AShortageLeadsToTheStoreAndBackToTheOffer)
{
    StartAtHome();
    ChangeProfile("'$.coins.balance', 0");
    EndTournament("regionale", 0);
    Press({"btContinue", "btAccept", "btShop"});
    // Here the store is a pop-up, and the offer stays open along with it.
    EXPECT_THAT(OpenMenus(), ElementsAre("HomeMenu", UI_Manager::ID_POP_SUBSCRIBE, "popUpStore"));
}

TEST_F(Tournament, AnEndedRankingGivesWayToANotice)
{
    StartAtHome();
    game->Run(fmt::format("skip {}", week + 120));
    Press({"btTournaments"});
    EXPECT_TRUE(game->HasText("has just ended"));
    EXPECT_FALSE(game->HasControl(User::PLAYER_NAME));
    // Brings the time since the end from two minutes to five, enough for the notice to change its
    // wording.
    game->Run("skip 180");
    Press({"principianti"});
    EXPECT_TRUE(game->HasText("is over"));
}
