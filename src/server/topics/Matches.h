#pragma once

#include "server/core/Call.h"

// An online match is a history that its two players append to: the record with the deck, the second player's
// ready turn, then one entry a card. The rules of the game are applied by the two tables, not here.
namespace server::Matches {

struct Match {
    std::string id;
    std::string owner, guest; // the owner leads
    std::int64_t createdAt = 0;
    Json history;

    const std::string& OpponentOf(const std::string& player) const { return player == owner ? guest : owner; }
    bool IsWithBot() const;
    bool IsWithFriend() const;
};

// Deals a match and tells both players, whose offers end with it.
Match Create(Call& call, const std::string& firstPlayer, const std::string& secondPlayer, bool withFriend);

std::optional<Match> LatestOf(Call& call, const std::string& player);

// A message from the caller over the real-time channel; `content` has its "subject".
void SendMessage(Call& call, const std::string& toId, Json content);

Json SubmitTurn(Call& call, const Json& arguments);
Json Quit(Call& call, const Json& arguments);

} // namespace server::Matches
