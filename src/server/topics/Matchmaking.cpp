/*
 * Seats two players by matching one side's request with what the other side has on offer. A
 * search, rematch or challenge rests as an offer until the other player's request finds it;
 * Matches::Create then deals the match and withdraws what both still offer. Offers::Take tells
 * whether an offer stood and removes it in the same step, so one offer cannot start two matches.
 * The first id passed to Create is the player who leads.
 */
#include "server/topics/Matchmaking.h"

#include "server/topics/Friends.h"
#include "server/topics/Matches.h"
#include "server/topics/Offers.h"
#include "server/topics/Players.h"

namespace server::Matchmaking {
namespace {

using Matches::Match;

Json Created()
{
    return Result("CreateMatchSuccess");
}

// The one who waited leads.
Json PairOrWait(Call& call)
{
    const std::string& caller = call.Caller().id;
    const Channels& channels = call.world.channels;
    for (const std::string& other : Offers::Searchers(call)) {
        // The list can hold the caller's own earlier search, and a searcher may have gone offline
        // before the offer lapsed.
        if (other == caller || !channels.IsOnline(other) || !channels.IsOnline(caller)) continue;
        Matches::Create(call, other, caller, false);
        return Created();
    }
    Offers::Make(call, Offers::Search, caller);
    return {{"NO_MATCHES", true}};
}

// The game asks for a bot when it has waited long enough, and that request can cross the news of a match.
Json PairWithBot(Call& call)
{
    const std::string& caller = call.Caller().id;
    // Create withdraws a search when it seats the player, so a missing search beside a fresh match
    // against a person means the two messages crossed. If another player was paired with the
    // caller a second ago, that match is the answer and no bot is dealt in. A search that still
    // stands goes to a bot.
    const bool wasSearching = Offers::Take(call, Offers::Search, caller);
    const std::optional<Match> latest = Matches::LatestOf(call, caller);
    if (!wasSearching && latest && !latest->IsWithBot() && call.now - latest->createdAt < Offers::lifetime)
        return Created();

    const std::string& bot = Players::AnyBot(call).id;
    // The lead alternates: a caller who owned the last match sits second now. Without an earlier
    // match the caller leads.
    const bool ledLast = latest && latest->owner == caller;
    Matches::Create(call, ledLast ? bot : caller, ledLast ? caller : bot, false);
    return Created();
}

// The caller's latest match, which must be the one against "toId".
Match MatchToRepeat(Call& call, const Json& arguments)
{
    std::optional<Match> match = Matches::LatestOf(call, call.Caller().id);
    // Since the latest match counts, a rematch from an older table is refused once the caller has
    // sat down elsewhere.
    if (!match || match->OpponentOf(call.Caller().id) != TextAt(arguments, "toId"))
        throw Refusal("That player is not your opponent");
    return std::move(*match);
}

// Starts the rematch if the opponent wants one; a bot always does.
bool StartRematch(Call& call, const Json& arguments)
{
    const Match match = MatchToRepeat(call, arguments);
    const std::string& caller = call.Caller().id;
    const std::string first = TextAt(arguments, "firstPlayer");
    // OpponentOf answers with the owner for any id that is not the owner's, so without this check
    // an outsider could be seated against the owner.
    if (first != match.owner && first != match.guest) throw Refusal("The first player is not at this table");
    // The offer sought is the opponent's, aimed at the caller. Against a bot the lookup is
    // skipped, as a bot makes no offers.
    if (!match.IsWithBot() && !Offers::Take(call, Offers::Rematch, match.OpponentOf(caller), caller))
        return false;
    Matches::Create(call, first, match.OpponentOf(first), match.IsWithFriend());
    return true;
}

std::string TakeChallenge(Call& call, const Json& arguments)
{
    std::string challenger = TextAt(arguments, "toId");
    if (!Offers::Take(call, Offers::Challenge, challenger, call.Caller().id))
        throw Refusal("There is no such challenge");
    return challenger;
}

} // namespace

// The key is tested first because operator[] on a const object needs it to be present.
Json Search(Call& call, const Json& arguments)
{
    return arguments.contains("type") && arguments["type"] == "bot" ? PairWithBot(call) : PairOrWait(call);
}

void EndSearch(Call& call, const std::string& player)
{
    Offers::Take(call, Offers::Search, player);
}

Json MatchCandidate(Call& call, const Json& arguments)
{
    const std::string& caller = call.Caller().id;
    const std::string other = TextAt(arguments, "playerId");
    // The caller is ruled out before Take runs; otherwise players could use up their own search
    // and be dealt a match against themselves. Bots need no search.
    if (other == caller || !(Players::FindBot(call, other) || Offers::Take(call, Offers::Search, other)))
        throw Refusal("That player is not looking for a match");
    return Result({{"matchId", Matches::Create(call, caller, other, false).id}});
}

Json AskRematch(Call& call, const Json& arguments)
{
    // If the opponent asked first, this request serves as the acceptance and the match starts at
    // once.
    if (StartRematch(call, arguments)) return Result();
    // "toId" can be read directly here, because StartRematch has already compared it with the
    // opponent's id.
    Offers::Make(call, Offers::Rematch, call.Caller().id, arguments["toId"]);
    Matches::SendMessage(call, arguments["toId"], {{"subject", "challenge-again"}});
    return Result();
}

Json AcceptRematch(Call& call, const Json& arguments)
{
    if (!StartRematch(call, arguments)) throw Refusal("The opponent has not asked for a rematch");
    return Result();
}

Json DeclineRematch(Call& call, const Json& arguments)
{
    const std::string opponent = MatchToRepeat(call, arguments).OpponentOf(call.Caller().id);
    // Once the offer is gone, a later AcceptRematch is refused. The opponent gets the message
    // whether or not the offer still stood.
    Offers::Take(call, Offers::Rematch, opponent, call.Caller().id);
    Matches::SendMessage(call, opponent, {{"subject", "decline-challenge-again"}});
    return Result();
}

Json ChallengeFriend(Call& call, const Json& arguments)
{
    const Profile& caller = call.Caller();
    const std::string target = TextAt(arguments, "toId");
    if (!Friends::AreFriends(call, caller.id, target) || !call.world.channels.IsOnline(target))
        throw Refusal("That player is not a friend who is online");
    Offers::Make(call, Offers::Challenge, caller.id, target);
    Matches::SendMessage(call, target, {{"subject", "challenge-friend"}, {"avatar", caller.avatar}});
    return Result();
}

// The one who accepts may still sit at an old table, which would send a ready turn of its own if it were
// second.
Json AcceptChallenge(Call& call, const Json& arguments)
{
    // TakeChallenge runs before Create and throws if the challenge has lapsed, so no match is
    // dealt. The flag marks a match between friends, and rematches inherit it.
    Matches::Create(call, call.Caller().id, TakeChallenge(call, arguments), true);
    return Result();
}

Json DeclineChallenge(Call& call, const Json& arguments)
{
    Matches::SendMessage(call, TakeChallenge(call, arguments),
                         {{"subject", "decline-challenge-friend"}, {"text", TextAt(arguments, "text")}});
    return Result();
}

} // namespace server::Matchmaking
