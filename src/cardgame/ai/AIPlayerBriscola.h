#pragma once

#include "cardgame/rules/CardData.h"

class JsonView;

// The computer opponent of one game: its strength, its memory of the finished tricks, and the tunables of all
// games. The decisions themselves are `ChooseLead` and `ChooseAnswer`.
class AIPlayerBriscola {
public:
    static constexpr int LEVEL_LOW = 1, LEVEL_MED = 5, LEVEL_HIGH = 10;

    // The least chances, in percent, that count as safe: that the user has no trump, lacks the ace of a
    // three, and has neither carico of a scartina's suit.
    static inline float SICUREZZA_PROB_BRISCOLA = 60, SICUREZZA_PROB_ASSO = 60, PROB_ASSO_TRE_CARIO = 70;
    // A number from 1 to 100 that falls below the level's value means a random card.
    static inline int PROB_CASUALITY_LOW = 40, PROB_CASUALITY_MIDDLE = 20, PROB_CASUALITY_HIGH = 0;
    // Percent chances of `CASE_3` whatever the last results were.
    static inline int forceHighSingle = 0, forceHighStory = 0, forceHighMultiBot = 0;
    // The difficulty step, 1 to 3, after so many wins in the last three games.
    static inline int CASE_0 = 1, CASE_1 = 2, CASE_2 = 3, CASE_3 = 3;

    // The table when the computer is to play.
    struct Table {
        Cards hand, userHand;
        int thrown = 0;
        int userPoints = 0, computerPoints = 0;
    };

    AIPlayerBriscola(int level, CardData faceUpTrump) : LEVEL(level), faceUp(std::move(faceUpTrump)) {}

    // The name of the card to lead and to answer with; empty for "no card", which plays the first of the
    // hand.
    std::string AI_Gioca(const Table& table) const { return Decide(table, nullptr); }
    std::string AI_Risponde(const Table& table, const CardData& cardPlayer) const
    {
        return Decide(table, &cardPlayer);
    }

    void UpdateMemory(const std::string& cardA, const std::string& cardB);

    // Applies "AI_Config" up to its first value that cannot be read.
    static void UpdateRemoteConfig(const JsonView& config);

    // True with the chance of one of the `forceHigh` values.
    static bool IsForcedHigh(int percent);

private:
    std::string Decide(const Table& table, const CardData* lead) const;
    bool Casuality() const;

    int LEVEL;
    CardData faceUp;
    Cards played;
};
