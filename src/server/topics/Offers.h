#pragma once

#include "server/core/Call.h"

// What waits for another player's answer: a search for an opponent, a rematch, a friend's challenge. An offer
// lapses after as long as the game waits for it, and none outlives the process.
namespace server::Offers {

enum Kind { Search, Rematch, Challenge };

constexpr std::int64_t lifetime = 20'000; // milliseconds

// A search has no target.
void Make(Call& call, Kind kind, const std::string& sender, const std::string& target = "");

// Removes the offer, and says whether it stood.
bool Take(Call& call, Kind kind, const std::string& sender, const std::string& target = "");

void WithdrawAll(Call& call, const std::string& sender);

// Those who search, the longest waiting first.
std::vector<std::string> Searchers(Call& call);

} // namespace server::Offers
