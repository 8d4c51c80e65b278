/*
 * Runs an online match as a history that grows by one entry at a time and is stored as JSON in the
 * match's row. Create inserts the row and its opening record; SubmitTurn adds the ready turn and
 * the cards, once the version sent by the game equals the length of the stored history. Additions
 * go through Append, which extends the history in memory, saves it and sends the whole of it to
 * both players.
 */
#include "server/topics/Matches.h"

#include "server/core/Secrets.h"
#include "server/topics/Offers.h"
#include "server/topics/Players.h"
#include "server/topics/Scores.h"
#include "server/topics/UserData.h"

#include <algorithm>
#include <fmt/ranges.h>

namespace server::Matches {
namespace {

constexpr int cardsOfSuit = 10;
// The length of a history that holds just the opening record, and so the version that comes with
// the ready turn.
constexpr int readyVersion = 1;
constexpr std::int64_t keptFor = day;

// Forty names, from "bastoni1" to "denari10", built on first use. ShuffledDeck works on a copy, so
// this order stays fixed.
const std::vector<std::string>& AllCards()
{
    static const auto cards = [] {
        std::vector<std::string> names;
        for (const std::string suit : {"bastoni", "coppe", "spade", "denari"})
            for (int number = 1; number <= cardsOfSuit; ++number)
                names.push_back(suit + std::to_string(number));
        return names;
    }();
    return cards;
}

// The type is tested first because get would throw on a number or null; this way such input is
// simply no card.
bool IsCard(const Json& name)
{
    return name.is_string() && std::ranges::count(AllCards(), name.get<std::string>()) > 0;
}

std::string ShuffledDeck(Call& call)
{
    std::vector<std::string> deck = AllCards();
    std::ranges::shuffle(deck, call.world.random);
    return fmt::format("{}", fmt::join(deck, "|"));
}

// A bot never logs in, but the other table expects a session.
std::string SessionOf(Call& call, const std::string& player)
{
    if (player == call.Caller().id) return call.SessionId();
    return call.db
        .FindText("SELECT session FROM logins WHERE profile = ? ORDER BY rowid DESC LIMIT 1", player)
        .value_or(RandomUuid());
}

std::optional<Match> Read(SQLite::Statement row)
{
    if (!row.executeStep()) return std::nullopt;
    return Match{row.getColumn("id"), row.getColumn("owner"), row.getColumn("guest"),
                 row.getColumn("created").getInt64(), Json::parse(row.getColumn("history").getString())};
}

// To a stranger the match looks as if it did not exist.
Match MatchOfCaller(Call& call, const Json& arguments)
{
    auto match = Read(call.db.Query("SELECT * FROM matches WHERE id = ? AND ? IN (owner, guest)",
                                    TextAt(arguments, "matchId"), call.Caller().id));
    if (!match) throw Refusal("There is no such match");
    return std::move(*match);
}

// Goes to both players, the caller included, so the one who moved gets the news as well.
void Announce(Call& call, const Match& match, const std::string& operation, Json data)
{
    data.update({{"matchId", match.id}, {"from", {{"id", call.Caller().id}}}});
    call.Send({match.owner, match.guest}, "asyncMatch", operation, std::move(data));
}

// Takes the match by reference because its history must grow along with the stored one: Create may
// append the ready turn to the same object right afterwards.
void Append(Call& call, Match& match, const std::string& player, Json state)
{
    match.history.push_back({{"playerId", player}, {"matchState", std::move(state)}});
    call.db.Execute("UPDATE matches SET history = ? WHERE id = ?", match.history.dump(), match.id);
    Announce(call, match, "SUBMIT_TURN", {{"status", {{"history", match.history}}}});
}

void AppendReady(Call& call, Match& match)
{
    Append(call, match, match.guest,
           {{"opponent", "ready"}, {"validatorSessionId", SessionOf(call, match.guest)}});
}

// A player moves for the opponent when that one's time has run out ("AI") or it is a bot ("BOT").
void AppendCard(Call& call, Match& match, const Json& arguments)
{
    const Json state = arguments.value("matchState", Json());
    const std::string type = TextAt(state, "type"), card = TextAt(state, "throwed");
    if (type != "PLAYER" && type != "AI" && type != "BOT") throw Refusal("There is no such type of turn");
    // The entry is filed under the player whose turn it is, not under the one who sent it. If A
    // sends an "AI" turn against B, the mover is B, and "currentPlayer" must name B too.
    const std::string& mover = type == "PLAYER" ? call.Caller().id : match.OpponentOf(call.Caller().id);
    if (TextAt(arguments, "currentPlayer") != mover) throw Refusal("The turn names the wrong player");

    // An array that is either empty or holds one card name; a missing value is null and is refused
    // below.
    const Json answered = state.value("taked", Json());
    if (!IsCard(card) || !answered.is_array() || answered.size() > 1 ||
        !std::all_of(answered.begin(), answered.end(), IsCard))
        throw Refusal("There is no such card");
    // The opening record and the ready turn have no "throwed" and yield "", which cannot equal the
    // card, as IsCard has accepted that by now.
    for (const Json& entry : match.history)
        if (entry["matchState"].value("throwed", "") == card) throw Refusal("That card has been played");
    Append(call, match, mover, {{"throwed", card}, {"taked", answered}, {"type", type}});
}

Json DescribePlayer(const Profile& profile)
{
    return {{"playerId", profile.id},
            {"playerName", profile.name},
            {"pictureUrl", profile.avatar},
            {"summaryFriendData", Players::Summary(profile)}};
}

void TakePenalty(Call& call, const Match& match)
{
    Profile& profile = call.Caller();
    // The row marks that this player has paid for this match. A repeated quit inserts nothing and
    // returns here, before any more coins are taken.
    if (call.db.Execute("INSERT OR IGNORE INTO penalties VALUES (?, ?)", match.id, profile.id) == 0) return;
    const int penalty =
        Scores::CoinsAtLevel(call.content, call.content.configs["CoinsConfig"]["COINS_QUIT_MULTI"],
                             UserData::LevelOf(call.content, profile.experience));
    // Takes no more than there is: a penalty of 50 on a balance of 30 costs 30.
    profile.coins.Spend(std::min(penalty, profile.coins.balance));
}

} // namespace

// Reads the opening record, which must exist, as operator[] on a const history does not add what
// is absent. A match returned by Create has it.
bool Match::IsWithBot() const
{
    return history[0]["matchState"]["matchType"] == "BOT";
}

bool Match::IsWithFriend() const
{
    return history[0]["matchState"]["isFriend"];
}

Match Create(Call& call, const std::string& firstPlayer, const std::string& secondPlayer, bool withFriend)
{
    const Profile &owner = call.Load(firstPlayer), &guest = call.Load(secondPlayer);
    // Without this, a player who has just been seated could still be found by a search or have an
    // older offer accepted.
    Offers::WithdrawAll(call, owner.id);
    Offers::WithdrawAll(call, guest.id);
    call.db.Execute("DELETE FROM matches WHERE created < ?", call.now - keptFor);

    Match match{RandomUuid(), owner.id, guest.id, call.now, Json::array()};
    // The row must exist before Append, which updates it. The news of the match also goes out
    // ahead of its first entry.
    call.db.Execute("INSERT INTO matches VALUES (?, ?, ?, ?, '[]')", match.id, owner.id, guest.id, call.now);
    Announce(call, match, "CREATE_MATCH", Json::object());
    Append(call, match, owner.id,
           {{"ownerId", owner.id},
            {"ownerSessionId", SessionOf(call, owner.id)},
            {"firstPlayer", owner.id},
            {"matchType", owner.isBot || guest.isBot ? "BOT" : "PLAYER"},
            {"isFriend", withFriend},
            {"deck", ShuffledDeck(call)},
            {"players", Json::array({DescribePlayer(owner), DescribePlayer(guest)})}});
    // A bot as the second player sends no ready turn, so it is added here and the owner can play
    // at once, with version 2.
    if (guest.isBot) AppendReady(call, match);
    return match;
}

// Ordering by rowid finds the match inserted last, even if two were created in the same
// millisecond.
std::optional<Match> LatestOf(Call& call, const std::string& player)
{
    return Read(call.db.Query(
        "SELECT * FROM matches WHERE owner = ?1 OR guest = ?1 ORDER BY rowid DESC LIMIT 1", player));
}

void SendMessage(Call& call, const std::string& toId, Json content)
{
    call.Send({toId}, "messaging", "INCOMING",
              {{"message", {{"from", Players::Card(call.Caller())}, {"content", std::move(content)}}}});
}

// The version is the number of entries the game knows. With 3 entries stored, version 3 adds the
// fourth, while version 2 gets "VersionFailed" and the full history to catch up with.
Json SubmitTurn(Call& call, const Json& arguments)
{
    Match match = MatchOfCaller(call, arguments);
    const int version = IntAt(arguments, "version", 0, std::numeric_limits<int>::max());
    const int length = int(match.history.size());
    // A ready turn sent twice counts as done. Without this line the second one would fail the
    // version check below.
    if (version == readyVersion && length > readyVersion) return Result(); // repeated
    if (version != length)
        return {{"message", "VersionFailed"}, {"data", {{"turns", std::move(match.history)}}}};

    // Version and length are equal here. Length 1 leaves room for the guest's ready turn alone;
    // anything longer takes a card.
    if (version > readyVersion)
        AppendCard(call, match, arguments);
    else if (call.Caller().id == match.guest)
        AppendReady(call, match);
    else
        throw Refusal("The ready turn is the second player's");
    return Result();
}

// The match stays open: the player who stays moves on with a turn for the one who left.
Json Quit(Call& call, const Json& arguments)
{
    const Match match = MatchOfCaller(call, arguments);
    const std::string& caller = call.Caller().id;
    // The flag comes as the text "true", not as a JSON boolean.
    if (TextAt(arguments, "penality") == "true") TakePenalty(call, match);
    // Withdraws the rematch the caller may have asked for, so that the opponent cannot accept it
    // after the caller has left.
    Offers::Take(call, Offers::Rematch, caller, match.OpponentOf(caller));
    SendMessage(call, match.OpponentOf(caller), {{"subject", "quit-match"}, {"matchId", match.id}});
    return Result();
}

} // namespace server::Matches
