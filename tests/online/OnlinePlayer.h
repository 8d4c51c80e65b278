#pragma once

#include "driver/Driver.h"

#include <map>

// One player's game, seen and played through its driver.
class OnlinePlayer {
public:
    explicit OnlinePlayer(Driver& game) : game(game) {}

    Driver& game;
    bool frozen = false; // its process gets no time

    // From a new player's first screen.
    void OpenOnlineScreen();

    // The questions below are answered from the latest look.
    void Look() { seen = game.See(); }
    std::string Scene() const { return seen["scene"]; }
    bool Shows(const std::string& idMenu) const;
    bool CanTap(const std::string& control) const;
    bool HasEnded() const { return Shows("EndGameMenu"); }
    // Empty when it may not play.
    std::string PlayableCard() const;
    std::vector<std::string> CardsIn(std::initializer_list<const char*> slots) const;
    std::vector<std::string> AllCards() const;
    std::vector<std::string> Hand() const { return CardsIn({"card_user_1", "card_user_2", "card_user_3"}); }
    std::vector<std::string> FoeHand() const { return CardsIn({"card_foe_1", "card_foe_2", "card_foe_3"}); }
    int Thrown() const
    {
        return int(CardsIn({"card_desk_1", "card_desk_2", "deck_user", "deck_foe"}).size());
    }
    // Its own and the opponent's.
    std::pair<int, int> Points() const;
    std::string Describe() const;

    void PlayIfItsTurn();
    // Goes through the end panel and the win pop-ups, and asks for a rematch or leaves. True once it has.
    bool Choose(bool rematch);

private:
    Driver::Json seen;
};
