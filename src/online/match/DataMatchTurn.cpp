/*
 * Converts one turn between its fields and the JSON text exchanged with the backend. One
 * constructor writes the text for a card to be submitted, the other reads an entry of the history.
 */
#include "online/match/DataMatchTurn.h"

#include "engine/core/Json.h"

// `matchState` is declared last and so initialised last, when the fields that `CreateStateMatch`
// reads are ready. Moving its declaration up would break this.
DataMatchTurn::DataMatchTurn(std::string ownerId, std::string matchId, int version, std::string currentPlayer,
                             std::string typePlayer, std::string cardThrowed,
                             std::vector<std::string> cardsTaked, std::string winner)
    : ownerId(std::move(ownerId)), matchId(std::move(matchId)), version(version),
      currentPlayer(std::move(currentPlayer)), typePlayer(std::move(typePlayer)),
      cardThrowed(std::move(cardThrowed)), cardsTaked(std::move(cardsTaked)), winner(std::move(winner)),
      matchState(CreateStateMatch())
{
}

DataMatchTurn::DataMatchTurn(const JsonView& turn, int version)
    : version(version), currentPlayer(turn["playerId"].Text())
{
    const JsonView state = turn["matchState"];
    // An entry without a state keeps just its version and player, and its card stays empty.
    if (!state) return;
    cardThrowed = state["throwed"].Text();
    typePlayer = state["type"].Text();
    for (const JsonView& card : state["taked"].List()) cardsTaked.push_back(card.Text());
}

std::string DataMatchTurn::CreateStateMatch() const
{
    // The keys must match those read by the constructor above. A leading "denari7" gives that
    // card, an empty "taked" list and the type.
    return ToText({{"throwed", cardThrowed}, {"taked", cardsTaked}, {"type", typePlayer}});
}
