/*
 * Plays a complete game inside the constructor and leaves the points and the number of tricks as
 * the result. Both hands draw from one shuffled deck, the leader throws, the other side answers,
 * and the winner leads the next trick. Both players are told of the two cards thrown, so their
 * memories stay in step with the table.
 */
#pragma once

#include "cardgame/ai/AIPlayerBriscola.h"
#include "cardgame/rules/HandleDataDeck.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <stdexcept>

// One game between two computer opponents, without a table. Level 0 plays at random.
struct Playout {
    std::array<int, 2> points{};
    int tricks = 0;

    Playout(std::array<int, 2> levels, int leader)
    {
        const HandleDataDeck::Deck deck = HandleDataDeck::GenerateDecKBriscola();
        // Cards are drawn from the front, so this last one stays until the end; its suit is trump.
        const CardData faceUp(deck.back());
        std::array players{AIPlayerBriscola(levels[0], faceUp), AIPlayerBriscola(levels[1], faceUp)};
        std::array<Cards, 2> hands;
        auto next = deck.begin();
        int thrown = 0;

        const auto play = [&](int side, const CardData* lead) {
            Cards& hand = hands[side];
            const AIPlayerBriscola::Table table{hand, hands[1 - side], thrown++, points[1 - side],
                                                points[side]};
            const std::string name = levels[side] == 0 ? hand[engine::Random::Below(0, int(hand.size()))].name
                                     : lead            ? players[side].AI_Risponde(table, *lead)
                                                       : players[side].AI_Gioca(table);
            // An empty name stands for the first card, while a name that is not in the hand is an
            // error in the player's logic.
            const auto chosen = name.empty() ? hand.begin() : std::ranges::find(hand, name, &CardData::name);
            if (chosen == hand.end()) throw std::logic_error(name + " is not in the hand");
            // The copy has to come first, because erasing invalidates the iterator.
            const CardData card = *chosen;
            hand.erase(chosen);
            return card;
        };

        for (; thrown < Rules::CardsInDeck; ++tricks) {
            // Testing the leader's hand is enough, since both hands hold equally many cards
            // between tricks.
            while (next != deck.end() && hands[leader].size() < Rules::CardsInHand)
                for (const int side : {leader, 1 - leader}) hands[side].emplace_back(*next++);
            const CardData lead = play(leader, nullptr);
            const CardData answer = play(1 - leader, &lead);
            // The leader changes before the points are added, so they go to the trick's winner.
            if (Rules::AnswerWins(lead.name, answer.name, faceUp.seed)) leader = 1 - leader;
            points[leader] += lead.points + answer.points;
            for (AIPlayerBriscola& player : players) player.UpdateMemory(lead.name, answer.name);
        }
    }
};
