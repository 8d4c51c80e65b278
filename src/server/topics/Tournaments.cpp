/*
 * Runs the rounds in which players compete for points. Enrol puts a player into a round with a
 * standing, AddScore adds to it while the round runs, and OutcomeOf ranks it. AnnounceEnd only
 * reads the outcome, so it can repeat it in reply after reply; Subscribe settles it, which pays
 * the prize, and enrols the player again, as Upgrade does for an ended round. Settling must be
 * followed by enrolling, because the outcome is computed afresh from the round stored in the
 * profile.
 */
#include "server/topics/Tournaments.h"

#include "server/topics/Players.h"

#include <algorithm>

namespace server::Tournaments {
namespace {

// Indices into tiers, so the two must change together.
constexpr std::size_t beginners = 0, regional = 1, national = 2;
constexpr std::size_t longestRegion = 64; // bytes
constexpr std::size_t boardRows = 100;
const std::string onlyDivision = "1";
const std::string defaultRegion = "Lazio";

struct Standing {
    std::string player;
    int score = 0;
};

struct Outcome {
    std::size_t tier = beginners;
    int rank = 0, score = 0;
    bool won = false;

    // A winner rises, up to the top. Without a win, a national player drops to regional and the
    // others keep their tier.
    std::size_t NextTier() const { return won ? std::min(tier + 1, national) : std::min(tier, regional); }
    // Those who have nowhere else to go stay on without a question or a fee.
    bool StaysForFree() const { return tier == (won ? national : beginners); }
};

std::size_t TierOf(const std::string& type)
{
    const auto tier = std::ranges::find(tiers, type);
    if (tier == tiers.end()) throw Refusal("There is no such tournament");
    return tier - tiers.begin();
}

const Json& RulesOf(const Call& call, std::size_t tier)
{
    return call.content.rules["tournaments"][tiers[tier]];
}

// The end time itself still belongs to the round, as it does in RoundToShow.
bool HasEnded(const Call& call, const Profile& profile)
{
    return call.now > profile.tournament.endTime;
}

// Of two with the same score, the one who reached it first is ahead.
std::vector<Standing> Ranking(Call& call, std::int64_t round)
{
    std::vector<Standing> ranking;
    // Banned players are left out, so those below them move up and a banned player has no rank.
    SQLite::Statement row =
        call.db.Query("SELECT profile, score FROM standings JOIN profiles ON profile = id "
                      "WHERE round = ? AND NOT banned ORDER BY score DESC, reached, standings.rowid",
                      round);
    while (row.executeStep()) ranking.push_back({row.getColumn(0), row.getColumn(1).getInt()});
    return ranking;
}

// A place without a single point wins nothing, however few took part.
Outcome OutcomeOf(Call& call, const Profile& profile)
{
    Outcome outcome{TierOf(profile.tournament.type)};
    const std::vector<Standing> ranking = Ranking(call, profile.tournament.round);
    const auto own = std::ranges::find(ranking, profile.id, &Standing::player);
    // Rank 0 stands for no placing, and AnnounceEnd then leaves out the previous results.
    if (own == ranking.end() || own->score == 0) return outcome;
    outcome.rank = int(own - ranking.begin()) + 1;
    outcome.score = own->score;
    outcome.won = outcome.rank <= RulesOf(call, outcome.tier)["winUpTo"];
    return outcome;
}

Outcome Settle(Call& call, Profile& profile)
{
    const Outcome outcome = OutcomeOf(call, profile);
    if (outcome.won) {
        profile.Grant(RulesOf(call, outcome.tier)["prize"]);
        ++profile.counters[tiers[outcome.tier] + "_won"];
    }
    return outcome;
}

// Joins the division's round, or opens one when too little of it is left to have a chance.
void Enrol(Call& call, Profile& profile, std::size_t tier)
{
    // The region is filled in before it serves as the division, which is a reference into the
    // profile.
    if (tier == regional && profile.region.empty()) profile.region = defaultRegion;
    const std::string& division = tier == regional ? profile.region : onlyDivision;
    const std::int64_t length = call.content.rules["tournamentDays"].get<int>() * day;
    // A round is joined only with more than a day left, or more than half its length when that is
    // shorter: a one-day round needs over 12 hours.
    const std::int64_t earliestEnd = call.now + std::min(day, length / 2);
    const auto openRound = [&] {
        return call.db.Query("SELECT id, ends FROM rounds WHERE tier = ? AND division = ? AND ends > ?",
                             tiers[tier], division, earliestEnd);
    };
    if (!openRound().executeStep())
        call.db.Execute("INSERT INTO rounds VALUES (NULL, ?, ?, ?, ?)", tiers[tier], division, call.now,
                        call.now + length);

    // The same query again, now with a round to find: a new one ends a full length from now, which
    // is later than earliestEnd.
    SQLite::Statement round = openRound();
    round.executeStep();
    profile.tournament = {tiers[tier], division, round.getColumn(1).getInt64(), round.getColumn(0).getInt()};
    // The standing starts at 0 points with the time of joining, which the first points replace.
    call.db.Execute("INSERT INTO standings VALUES (?, ?, 0, ?)", profile.tournament.round, profile.id,
                    call.now);
}

Json FeeOf(const Call& call, std::size_t tier, bool isFree)
{
    return isFree ? Json{{"coins", 0}, {"gems", 0}} : RulesOf(call, tier)["fee"];
}

Json Terms(const Call& call, std::size_t tier, bool isFree)
{
    const Json payout{{"reward", {{"currency", RulesOf(call, tier)["prize"]}}}};
    const Json terms{{"tournamentCode", "torneo_" + tiers[tier]},
                     {"payoutRules", Json::array({payout})},
                     {"entryFee", FeeOf(call, tier, isFree)}};
    return {{"tipoNext", tiers[tier]}, {"tournamentConfigs", Json::array({terms})}};
}

// The caller's own round in their tier and division; else the latest round of that division, or of the first.
SQLite::Statement RoundToShow(Call& call, const std::string& tier, const std::string& division)
{
    // An empty division matches every one. The comparison id = ?3 yields 1 or 0, so sorting on it
    // downwards puts the caller's own round on top, even after its end.
    return call.db.Query("SELECT id, starts, ends FROM rounds WHERE tier = ?1 AND ?2 IN ('', division) AND "
                         "(id = ?3 OR ends >= ?4) "
                         "ORDER BY id = ?3 DESC, division, id DESC",
                         tier, division, call.Caller().tournament.round, call.now);
}

} // namespace

void EnrolNewPlayer(Call& call, Profile& profile)
{
    Enrol(call, profile, beginners);
}

void AddScore(Call& call, const Profile& profile, int score)
{
    // A score of 0 must not touch the time in reached, or a lost game would cost the player their
    // place in a tie.
    if (score == 0 || HasEnded(call, profile)) return;
    call.db.Execute("UPDATE standings SET score = score + ?, reached = ? WHERE round = ? AND profile = ?",
                    score, call.now, profile.tournament.round, profile.id);
}

void Upgrade(Call& call, Profile& profile)
{
    const std::size_t tier = TierOf(profile.tournament.type);
    if (tier == national) throw Refusal("There is no higher tournament");
    // An ended round is settled before the player leaves it. In a running one the standing is
    // deleted, which gives up its points and keeps the player from being ranked in two rounds.
    if (HasEnded(call, profile))
        Settle(call, profile);
    else
        call.db.Execute("DELETE FROM standings WHERE round = ? AND profile = ?", profile.tournament.round,
                        profile.id);
    Enrol(call, profile, tier + 1);
}

std::string AttributeText(const Profile& profile)
{
    const Profile::Tournament& tournament = profile.tournament;
    // The round's id serves as the version, so the text changes when the player enters another
    // round.
    return Json{{"type", tournament.type},
                {"division", tournament.division},
                {"endTime", tournament.endTime},
                {"version", tournament.round}}
        .dump();
}

void AnnounceEnd(Call& call, const Profile& profile, Json& data)
{
    if (!HasEnded(call, profile)) return;
    const Outcome outcome = OutcomeOf(call, profile);
    // These are the terms that Subscribe applies when the player does not refuse, so both must
    // take tier and fee from the same Outcome methods.
    Json end = Terms(call, outcome.NextTier(), outcome.StaysForFree());
    end.update(
        {{"won", outcome.won}, {"autoSubscribe", outcome.StaysForFree()}, {"regione", profile.region}});
    if (outcome.rank > 0)
        end["previousResults"] = {
            {"tCode", "torneo_" + tiers[outcome.tier]},
            {"tRank", outcome.rank},
            {"score", outcome.score},
            {"tClaimedAt", profile.tournament.endTime},
            {"rewards", {{"currency", outcome.won ? RulesOf(call, outcome.tier)["prize"] : Json::object()}}}};
    data["tournamentExpired"] = {{"status", 200}, {"success", true}, {"data", std::move(end)}};
}

Json Subscribe(Call& call, const Json& arguments)
{
    Profile& profile = call.Caller();
    if (!HasEnded(call, profile)) return {{"message", "alreadySubscribed"}};
    // The prize is granted before the fee is taken, so it can help to pay it.
    const Outcome outcome = Settle(call, profile);
    const bool refuses = BoolAt(arguments, "refuse");
    const bool isFree = refuses || outcome.StaysForFree();
    // Refusing leads to the lowest tier without a fee, even for a winner, whose prize has been
    // granted above.
    const std::size_t tier = refuses ? beginners : outcome.NextTier();
    if (!profile.Pay(FeeOf(call, tier, isFree))) throw Refusal("insufficientFunds", Refusal::TooPoor);

    // This comes before Enrol, which uses the region as the division of the regional tier. An
    // empty text keeps the stored region.
    if (const std::string region = TextAt(arguments, "regione", longestRegion); !region.empty())
        profile.region = region;
    Enrol(call, profile, tier);
    Json data = Terms(call, tier, isFree);
    data["NewAttrTorneoStr"] = AttributeText(profile);
    return Result(std::move(data));
}

Json Leaderboard(Call& call, const Json& arguments)
{
    const std::size_t tier = TierOf(TextAt(arguments, "type"));
    SQLite::Statement round = RoundToShow(call, tiers[tier], TextAt(arguments, "division"));
    if (!round.executeStep()) return {{"message", "FirstLeaderboardNotGenerated"}};

    Json rows = Json::array();
    std::size_t rank = 0;
    // The rank counts each row, shown or not, so a caller in place 180 is added as row 101 with
    // rank 180.
    for (const auto& [player, score] : Ranking(call, round.getColumn("id").getInt64()))
        if (++rank <= boardRows || player == call.Caller().id)
            rows.push_back(Players::RankingRow(call.Load(player), rank, score));
    return Result(Result({{"server_time", call.now},
                          {"tournamentStart", round.getColumn("starts").getInt64()},
                          {"tournamentEnd", round.getColumn("ends").getInt64()},
                          {"winUpTo", RulesOf(call, tier)["winUpTo"]},
                          {"leaderboard", std::move(rows)}}));
}

} // namespace server::Tournaments
