#pragma once

#include "server/core/Call.h"

// How two players come to a table: by a search, by a rematch, or by a friend's challenge.
namespace server::Matchmaking {

Json Search(Call& call, const Json& arguments);
void EndSearch(Call& call, const std::string& player);

// With a candidate that the caller names: a bot, or a player who is searching.
Json MatchCandidate(Call& call, const Json& arguments);

Json AskRematch(Call& call, const Json& arguments);
Json AcceptRematch(Call& call, const Json& arguments);
Json DeclineRematch(Call& call, const Json& arguments);

Json ChallengeFriend(Call& call, const Json& arguments);
Json AcceptChallenge(Call& call, const Json& arguments);
Json DeclineChallenge(Call& call, const Json& arguments);

} // namespace server::Matchmaking
