/*
 * Picks the computer's card and applies remote tuning to the values that its games share. A
 * decision passes from the single-card shortcut through a roll for a random card to a Position,
 * which ChooseLead or ChooseAnswer judges. That Position holds the user's real hand as well as the
 * remembered cards, so UpdateMemory has to run after a trick for later decisions to take it into
 * account.
 */
#include "cardgame/ai/AIPlayerBriscola.h"

#include "cardgame/ai/BotTuning.h"
#include "cardgame/ai/Position.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"

#include <algorithm>

using engine::Random;

namespace {

template <class Number>
void TakeIfPresent(Number& tunable, const JsonView& value)
{
    if (value) tunable = Number(value.Int());
}

void TakeRange(int& least, int& most, const JsonView& pair)
{
    // The length check comes before the first write, so a short list leaves both ends alone.
    // Entries past the second are ignored.
    const std::vector<JsonView> ends = pair.List();
    if (ends.size() < 2) throw JsonError("a range needs two numbers");
    least = ends[0].Int();
    most = ends[1].Int();
}

void TakeBotTuning(const JsonView& bot)
{
    BotTuning::PROB_WAIT_LONG_TIME = bot["probWaitLongTime"].Int();
    TakeRange(BotTuning::TIME_MIN_FOR_BOT, BotTuning::TIME_MAX_FOR_BOT, bot["shortWaitValues"]);
    // Collected aside first: if reading an entry throws, the shared list is untouched, and an
    // empty list keeps the old waits.
    std::vector<int> longWaits;
    for (const JsonView& wait : bot["longWaitValues"].List()) longWaits.push_back(wait.Int());
    if (!longWaits.empty()) BotTuning::ARRAY_LONG_WAIT = longWaits;
    BotTuning::PROB_CHALLENGE_AGAIN_PLAYER = bot["probChallengeAgainPlayer"].Int();
    BotTuning::PROB_CHALLENGE_AGAIN_FOE = bot["probChallengeAgainFoe"].Int();
    BotTuning::TIME_MAX_FOR_CHALLENGE_AGAIN = bot["timeMaxForChallengeAgain"].Int();
    TakeRange(BotTuning::MIN_CONSECUTIVE_GAMES_BOT, BotTuning::MAX_CONSECUTIVE_GAMES_BOT,
              bot["consecutiveGames"]);
}

} // namespace

std::string AIPlayerBriscola::Decide(const Table& table, const CardData* lead) const
{
    const Cards& hand = table.hand;
    if (hand.size() <= 1) return hand.empty() ? "" : hand.front().name;
    const auto anyCard = [&] { return hand[Random::Below(0, int(hand.size()))].name; };
    if (Casuality()) return anyCard();

    const Position position{Hand(hand, faceUp.seed),
                            Hand(table.userHand, faceUp.seed),
                            faceUp,
                            played,
                            table.thrown,
                            table.userPoints,
                            table.computerPoints};
    // A rule that asks for a card the hand lacks throws FailedLookUp, and a random card then keeps
    // the game going.
    try {
        const Choice choice = lead ? ChooseAnswer(position, *lead) : ChooseLead(position);
        return choice ? choice->name : "";
    } catch (const FailedLookUp&) {
        return anyCard();
    }
}

bool AIPlayerBriscola::Casuality() const
{
    const int value = LEVEL == LEVEL_HIGH  ? PROB_CASUALITY_HIGH
                      : LEVEL == LEVEL_MED ? PROB_CASUALITY_MIDDLE
                      : LEVEL == LEVEL_LOW ? PROB_CASUALITY_LOW
                                           : 0;
    // Strictly below: 40 covers the rolls 1 to 39, so 39 percent, and 0 never plays at random. A
    // level other than the three named ones gets 0 too.
    return Random::Inclusive(1, 100) < value;
}

bool AIPlayerBriscola::IsForcedHigh(int percent)
{
    // The roll ends at 99, so 100 always forces and 0 never does.
    return Random::Below(1, 100) < percent;
}

// A trick that was undone and played again is reported twice.
void AIPlayerBriscola::UpdateMemory(const std::string& cardA, const std::string& cardB)
{
    for (const std::string& name : {cardA, cardB})
        if (std::ranges::find(played, name, &CardData::name) == played.end()) played.emplace_back(name);
}

void AIPlayerBriscola::UpdateRemoteConfig(const JsonView& config)
{
    try {
        TakeIfPresent(PROB_CASUALITY_LOW, config["low"]["ProbCasuality"]);
        TakeIfPresent(PROB_CASUALITY_MIDDLE, config["middle"]["ProbCasuality"]);
        TakeIfPresent(PROB_CASUALITY_HIGH, config["high"]["ProbCasuality"]);
        TakeIfPresent(SICUREZZA_PROB_BRISCOLA, config["SICUREZZA_PROB_BRISCOLA"]);
        TakeIfPresent(SICUREZZA_PROB_ASSO, config["SICUREZZA_PROB_ASSO"]);
        // The key ends in CARICO but the field in CARIO, and the lookup depends on the key's
        // spelling.
        TakeIfPresent(PROB_ASSO_TRE_CARIO, config["PROB_ASSO_TRE_CARICO"]);
        TakeIfPresent(forceHighSingle, config["forceHighSingle"]);
        TakeIfPresent(forceHighStory, config["forceHighStory"]);
        TakeIfPresent(forceHighMultiBot, config["forceHighMultiBot"]);
        // Values are written as they are read, so an error in the bot block keeps its earlier
        // writes and skips the four cases below.
        if (config["localBot"]) TakeBotTuning(config["localBot"]);
        TakeIfPresent(CASE_0, config["localDifficulty"]["case_0"]);
        TakeIfPresent(CASE_1, config["localDifficulty"]["case_1"]);
        TakeIfPresent(CASE_2, config["localDifficulty"]["case_2"]);
        TakeIfPresent(CASE_3, config["localDifficulty"]["case_3"]);
    } catch (const JsonError&) {
        // The rest keeps the values that it had.
    }
}
