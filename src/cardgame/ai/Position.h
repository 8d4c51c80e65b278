#pragma once

#include "cardgame/ai/Hand.h"

#include <optional>

// All that a decision of the computer looks at, and the odds that follow from it. It includes the user's
// hand, which some decisions do read.
struct Position {
    // The chances, in percent, by which a carico was judged; -1 for one that was not worked out.
    struct Force_Carico {
        bool force = false; // it is safe to lead
        float ProbNoBriscola = -1;
        float No_Asso_Carico = -1;
    };

    Hand hand;
    Hand userHand;
    const CardData& faceUp;
    const Cards& played; // in finished tricks
    int thrown = 0;
    int userPoints = 0, computerPoints = 0;

    bool SeekMemory(std::string_view suit, int number) const;
    bool IsAcePlayed(const CardData& ofSuit) const { return SeekMemory(ofSuit.seed, Rules::Ace); }

    // The trumps that the user cannot hold: played, in the computer's hand, or face up.
    int BriscoleOut() const;

    float Prob_Player_No_Briscola() const;
    // That the user does not hold one given card that has not been seen.
    float Prob_Player_No_Card() const;
    // That the user holds neither the ace nor the three of the card's suit.
    float Prob_No_Asso_And_Tre_Carico(const CardData& ofSuit) const;

    Force_Carico ForceCarico(const CardData& carico) const;
    bool IsSafe(const CardData& carico) const { return ForceCarico(carico).force; }
};

// A card, or "no card", for which the first of the hand is played.
using Choice = std::optional<CardData>;
constexpr std::nullopt_t NoCard = std::nullopt;

// The two decisions, for a hand of two or three cards. They may throw `FailedLookUp`.
Choice ChooseLead(const Position& position);
Choice ChooseAnswer(const Position& position, const CardData& lead);
