/*
 * Checks the card rules, the computer player, the deck generator and the layout parser without
 * going through the table scene. Hands are written as card names with blanks between them, which
 * Read turns into Cards for the rules and the computer player. Several tests look at static state,
 * such as the remote tuning values and the counter for the seven of coins, so they depend on what
 * that state holds when they start.
 */
#include "cardgame/ai/BotTuning.h"
#include "cardgame/ai/Position.h"
#include "cardgame/table/CLayoutLoader.h"
#include "engine/EngineFixture.h"
#include "engine/core/Json.h"
#include "engine/text/Strings.h"
#include "support/Playout.h"

namespace {

using CardGame = EngineFixture;

Cards Read(std::string_view names)
{
    const std::vector<std::string> pieces = engine::Split(names, ' ');
    return Cards(pieces.begin(), pieces.end());
}

TEST_F(CardGame, WhoTakesATrick)
{
    // Spade is trump throughout. The two of spades therefore beats the ace of coppe, while the ace
    // of denari cannot take a led coppe2, being neither trump nor of the led suit. Within a suit
    // the ace beats the three and the three beats the ten.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"coppe1", "spade2", true},   {"spade2", "coppe1", false}, {"coppe3", "coppe1", true},
        {"coppe10", "coppe3", true},  {"coppe7", "coppe6", false}, {"coppe7", "coppe8", true},
        {"coppe2", "denari1", false}, {"spade10", "spade3", true}};
    for (const auto& [lead, answer, answerWins] : cases)
        EXPECT_EQ(Rules::AnswerWins(lead, answer, "spade"), answerWins) << lead << ' ' << answer;
}

TEST_F(CardGame, EveryGameHasTwentyTricksAnd120PointsAndTheStrongerLevelWinsMore)
{
    int strongWins = 0;
    constexpr int games = 200;
    for (int game = 0; game < games; ++game) {
        // Four games in a row cover both weaker levels with both values of the last argument:
        // games 0 and 1 use level 0, games 2 and 3 level 1.
        const Playout playout({10, std::array{0, 1}[game / 2 % 2]}, game % 2);
        ASSERT_EQ(playout.tricks, 20);
        ASSERT_EQ(playout.points[0] + playout.points[1], 120);
        // Half of the 120 points is 60, so a draw does not count as a win.
        strongWins += playout.points[0] > 60;
    }
    EXPECT_GT(strongWins, games * 6 / 10);
}

TEST_F(CardGame, TheOpponentsDecisions)
{
    struct Case {
        const char *faceUp, *hand, *user, *lead;
        int thrown, userPoints;
        const char* expected; // empty for "no card"
    };
    // Neighbouring rows often differ in one number to pin a threshold. In rows two and three the
    // ace of coppe is worth 11: lost at 49 points it brings the user to 60, at 50 to 61 and the
    // game. Likewise the led coppe10 is worth 4, so conceding it at 57 also gives 61, and there
    // the trump is expected.
    const Case cases[] = {{"spade5", "spade1 spade4 spade3", "coppe2 coppe4 coppe5", "", 0, 0, "spade4"},
                          {"spade5", "spade1 spade3 coppe1", "coppe2 coppe4 coppe5", "", 32, 49, "coppe1"},
                          {"spade5", "spade1 spade3 coppe1", "coppe2 coppe4 coppe5", "", 32, 50, "spade1"},
                          {"spade5", "denari6 coppe1 bastoni4", "coppe2 coppe4 coppe5", "", 0, 0, "denari6"},
                          {"spade5", "coppe6 coppe4 spade2", "denari2 denari4 denari5", "", 0, 0, "coppe4"},
                          {"spade1", "spade6 spade4 spade9", "coppe2 coppe4", "spade2", 33, 0, "spade4"},
                          {"spade1", "coppe1 denari3 spade9", "coppe2 coppe4", "spade2", 33, 0, "denari3"},
                          {"spade5", "coppe4 coppe2 spade6", "denari2 denari4", "coppe10", 21, 50, "coppe2"},
                          {"spade5", "coppe4 coppe2 spade6", "denari2 denari4", "coppe10", 21, 57, "spade6"},
                          {"spade5", "spade2 coppe1 denari4", "denari2 denari5", "coppe3", 5, 0, "coppe1"},
                          {"spade5", "spade2 spade6 spade9", "denari2 denari4", "spade7", 5, 0, "spade2"},
                          {"spade5", "spade2 spade6 spade9", "denari2 denari4", "spade8", 5, 0, "spade9"},
                          {"spade5", "coppe1 spade6 denari1", "denari2 denari4", "bastoni4", 35, 0, ""}};
    for (const Case& c : cases) {
        const AIPlayerBriscola computer(AIPlayerBriscola::LEVEL_HIGH, CardData(c.faceUp));
        const AIPlayerBriscola::Table table{Read(c.hand), Read(c.user), c.thrown, c.userPoints};
        // An empty lead means that the computer plays first, so AI_Gioca is asked; otherwise
        // AI_Risponde answers the led card.
        EXPECT_EQ(*c.lead ? computer.AI_Risponde(table, CardData(c.lead)) : computer.AI_Gioca(table),
                  c.expected)
            << c.hand << " on " << c.lead;
    }
}

TEST_F(CardGame, TheOddsAndAFailedLookUp)
{
    const CardData faceUp("spade5");
    // With the spade5 turned up and these six played, only the spades 1, 3 and 10 are unaccounted
    // for. The expected 20 is a percentage.
    const Cards played = Read("spade2 spade4 spade6 spade7 spade8 spade9");
    const Position late{
        {Read("coppe1 coppe2 coppe4"), "spade"}, {Read("denari2 denari4"), "spade"}, faceUp, played, 31};
    EXPECT_FLOAT_EQ(late.Prob_Player_No_Briscola(), 20);

    const Cards none;
    // The list of played cards is empty although the last argument is 28. ChooseLead has to report
    // this by throwing instead of returning some card.
    const Position last{
        {Read("spade2 coppe1"), "spade"}, {Read("spade9 denari4"), "spade"}, faceUp, none, 28};
    EXPECT_THROW(ChooseLead(last), FailedLookUp);
}

TEST_F(CardGame, RemoteTuningStopsAtItsFirstBadValueAndKeepsTheLongWaits)
{
    // The text "7" is accepted as a number. 55.5 is the bad value: what stands before it stays
    // applied, and forceHighSingle after it is not reached.
    AIPlayerBriscola::UpdateRemoteConfig(
        ParseJson(R"({"low": {"ProbCasuality": "7"}, "SICUREZZA_PROB_ASSO": 55.5, "forceHighSingle": 9})"));
    EXPECT_EQ(AIPlayerBriscola::PROB_CASUALITY_LOW, 7);
    EXPECT_EQ(AIPlayerBriscola::forceHighSingle, 0);
    // An empty list does not stop the reading, since probChallengeAgainPlayer behind it still
    // arrives, but it must not replace the long waits.
    AIPlayerBriscola::UpdateRemoteConfig(ParseJson(
        R"({"localBot": {"probWaitLongTime": 1, "shortWaitValues": [2, 3], "longWaitValues": [], "probChallengeAgainPlayer": 4}})"));
    EXPECT_EQ(BotTuning::PROB_CHALLENGE_AGAIN_PLAYER, 4);
    EXPECT_FALSE(BotTuning::ARRAY_LONG_WAIT.empty());
}

TEST_F(CardGame, TheConstrainedDeckBringsTheSevenOfCoinsWhileItsCounterIsNegative)
{
    // Ends only because generating a deck moves the counter on. The counter has to start negative,
    // or the body would check nothing.
    while (HandleDataDeck::currentSevenGold < 0) {
        // The round trip through text checks the stored form of a deck as well.
        const HandleDataDeck::Deck deck = HandleDataDeck::StringToDeck(
            HandleDataDeck::DeckToString(HandleDataDeck::GenerateDecKSinglePlayer()));
        ASSERT_TRUE(Rules::IsWholeDeck(deck));
        // A missing card would give index 40, which is even too; the check for a whole deck above
        // rules that out.
        EXPECT_EQ((std::ranges::find(deck, "denari7") - deck.begin()) % 2, 0);
    }
    EXPECT_EQ(engine::Settings::FindInt("keySev"), 0);
}

TEST_F(CardGame, ALayoutFileIsReadLeniently)
{
    CLayoutLoader loader;
    // In line a the unreadable x becomes 0, four rotation numbers fall back to no rotation, and
    // the missing third scale becomes 1. Line b, which has only a position, and line c, which ends
    // in a remark, leave no entry.
    loader.ProcessData(
        "screen=9;16\r\na|p=0.5;x|r=1;2;3;4|s=0.9;0.9|d=\nb|p=1;1\nc|p=1;1|r=|s=|d=2 // off\n");
    EXPECT_EQ(loader.ScreenSize, engine::Vec2(9, 16));
    ASSERT_EQ(loader.layoutData.size(), 1u);
    const TLayoutObject& a = loader.layoutData.at("a");
    EXPECT_EQ(a.position, engine::Vec3(0.5f, 0, 0));
    EXPECT_EQ(a.rotation, engine::Vec3(0));
    EXPECT_EQ(a.scale, engine::Vec3(0.9f, 0.9f, 1));
}

} // namespace
