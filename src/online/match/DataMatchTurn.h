#pragma once

#include <string>
#include <vector>

class JsonView;

// One card of an online match: built here to be submitted, or read from the backend's history.
struct DataMatchTurn {
    std::string ownerId, matchId;        // empty when read from the history
    int version = 0;                     // its index in the history; the first card is 2
    std::string currentPlayer;           // the profile whose card it is
    std::string typePlayer;              // who chose it: `DataMatch::PLAYER`, `BOT` or `AI`
    std::string cardThrowed;             // such as "denari7"
    std::vector<std::string> cardsTaked; // the card that it answers; empty when it leads
    std::string winner;                  // of the trick that it completes
    std::string matchState;              // the JSON text that is submitted

    DataMatchTurn(std::string ownerId, std::string matchId, int version, std::string currentPlayer,
                  std::string typePlayer, std::string cardThrowed, std::vector<std::string> cardsTaked,
                  std::string winner);

    // Throws `JsonError` for an entry whose state is incomplete.
    DataMatchTurn(const JsonView& turn, int version);

private:
    std::string CreateStateMatch() const;
};
