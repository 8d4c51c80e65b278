/*
 * Plays the table scene through LocalDriver and compares what the screen shows with the state of
 * GameManagerBriscola. The tests move through the game with the helpers in playing and by pressing
 * named controls, and set points, settings or responses directly where playing towards them would
 * take too long or depend on chance. Results such as a win rest on the driver's default seed and
 * its virtual time. A process can build the driver once, so each test needs a process of its own.
 */
#include "backend/BCConfig.h"
#include "backend/BrainCloudServices.h"
#include "backend/JsonStringServices.h"
#include "cardgame/UI_ManagerTable.h"
#include "cardgame/match/GameManagerBriscola.h"
#include "cardgame/match/HandleUndoBriscola.h"
#include "cardgame/table/CPoints.h"
#include "cardgame/table/CSetLayoutBriscola.h"
#include "cardgame/table/CardAtlas.h"
#include "cardgame/ui/TableTopUI.h"
#include "driver/LocalDriver.h"
#include "economy/store/StoreCatalog.h"
#include "state/Globals.h"
#include "state/User.h"
#include "state/payloads/MatchPayloads.h"
#include "support/Playing.h"

#include <gmock/gmock.h>

namespace {

// Starts a game in the table scene for each test and gives it one second. Whatever the test does,
// it also fails at the end if something is missing, was thrown or overflows.
struct Table : testing::Test {
    void SetUp() override { game.Wait(1); }
    void TearDown() override { EXPECT_THAT(game.Faults(), testing::IsEmpty()); }

    // Looks the instance up at each call, because a test may destroy the manager and build
    // another.
    static GameManagerBriscola& Manager() { return *GameManagerBriscola::instance; }
    std::vector<std::string> AwaitTurn()
    {
        game.WaitUntil("turn", [this] { return !playing::PlayableCards(game.See()).empty(); });
        return playing::PlayableCards(game.See());
    }

    LocalDriver game{{.scene = "table"}};
};

TEST_F(Table, GamesFollowOneAnotherAtEverySpeedAndTheLeadAlternates)
{
    for (int speed = 0; speed < 3; ++speed) {
        // The index alone is not enough here; the manager is told to take over the new speed.
        Globals::ANIMATION_SPEED_INDEX = speed;
        Manager().UpdateParameterAnimations();
        // Over the three games the value has to be positive in the second only, which is the
        // alternation of the lead.
        EXPECT_EQ(GameManagerBriscola::CONSECUTIVE_GAME > 0, speed == 1)
            << "settings that were never loaded give the computer the lead";
        playing::PlayGame(game);
        EXPECT_EQ(Manager().playersPoint[0] + Manager().playersPoint[1], 120);
        const auto cards = game.See()["cards"];
        // At the end all 40 cards lie in the two piles, so none was lost or doubled on the way.
        EXPECT_EQ(cards["deck_user"].size() + cards["deck_foe"].size(), 40u);
        Manager().playersPoint = {50, 70}; // so that no pop-up follows
        game.Press("btContinue");
        EXPECT_EQ(GameManagerBriscola::throwedCards, 0);
    }
    game.Press("btExit");
    game.Press("btYes");
    EXPECT_EQ(game.Scene(), "main");
}

TEST_F(Table, AWinPaysWhatItsPopUpShows)
{
    const int before = USER_COINS::BALANCE;
    playing::PlayGame(game);
    ASSERT_GT(Manager().playersPoint[0], 60) << "this seed is meant to be a win";
    game.Press("btContinue");
    ASSERT_TRUE(game.HasMenu("PopUpWin"));
    // Asks the backend for the user's state, so that the balance compared below has had the chance
    // to follow the prize.
    BrainCloudServices::instance->UserInfoEvent(JsonStringServices::USER_INFO);
    game.Wait(0.2);
    EXPECT_EQ(USER_COINS::BALANCE - before, 22);
    EXPECT_TRUE(game.HasText("22"));

    // Plants a level-up and a score response by hand, so that the next presses lead through the
    // level-up pop-up and the wheel. The 12500 coins must appear with a dot between the thousands.
    Globals::LEVEL_UP = true;
    Manager().SCORE_RESPONSE = ParseJson(R"({"data": {"rewards": {"experienceLevels": [7],
        "currency": {"coins": 12500}, "wheel": {"wheelRewards": [{"gems": 3}, {"coins": 40}], "wheelIndex": 1}}}})");
    game.Press("btContinue");
    EXPECT_TRUE(game.HasMenu("PopUpLevelUp") && game.HasText("12.500"));
    game.Press("btContinue");
    ASSERT_TRUE(game.HasMenu("PopUpWheel"));
    game.Press("btRotate");
    // The win just played has to be carried into the next game as "1 - 0".
    game.WaitUntil("the next game", [this] { return !game.HasMenu("PopUpWheel") && game.HasText("1 - 0"); });
    EXPECT_EQ(GameManagerBriscola::throwedCards, 0);
}

// What lies on the table: its cards, piles and counters.
TEST_F(Table, AFinishedGameLeavesNothingAroundTheEndPanelAndItsPopUps)
{
    // Counts by component type below the layout's node, so a card or counter left behind is found
    // wherever it lies there.
    const auto shown = [] {
        const auto cards = Manager().cardGameLayout->GetNode().GetAllInChildren<CCard>();
        const auto counters = Manager().cardGameLayout->GetNode().GetAllInChildren<CPoints>();
        return cards.size() + counters.size();
    };
    EXPECT_GT(shown(), 0u);
    playing::PlayGame(game);
    ASSERT_GT(Manager().playersPoint[0], 60) << "this seed is meant to be a win";
    EXPECT_EQ(shown(), 0u);
    game.Press("btContinue");
    ASSERT_TRUE(game.HasMenu("PopUpWin"));
    EXPECT_EQ(shown(), 0u);

    game.Press("btContinue");
    game.WaitUntil("the next game", [this] { return !playing::PlayableCards(game.See()).empty(); });
    EXPECT_GT(shown(), 0u);
}

// Nobody else at the table listens for the login.
TEST_F(Table, ALoginDuringAGameBringsTheStoreAndTheChannel)
{
    // The second waited in SetUp has to be enough for the login; nothing here waits longer.
    ASSERT_TRUE(BCConfig::Available());
    EXPECT_TRUE(StoreCatalog::IsAvailable());
    EXPECT_TRUE(BrainCloudServicesGeneral::IsRTT_Ready());
}

TEST_F(Table, ADrawCountsForNobodyAndGoesStraightToTheNextGame)
{
    using enum GameManagerBriscola::STATES;
    // Played card by card instead of with PlayGame, because the points have to be replaced between
    // the scoring of the last trick and the end panel.
    while (GameManagerBriscola::throwedCards < GameManagerBriscola::MAX_NUM_CARDS_PLAYED) {
        playing::PlayCard(game);
        game.Wait(0.4);
    }
    game.WaitUntil("the last trick scored", [] { return GameManagerBriscola::GAMESTATE == GIVE_CARD; });
    // Set earlier, the points of the last trick could still be added to these.
    Manager().playersPoint = {60, 60};
    game.WaitUntil("the end panel", [this] { return game.HasMenu("EndGameMenu"); });
    EXPECT_TRUE(game.HasText("draw"));
    // A draw is recorded as '0' at the front of the results.
    EXPECT_EQ(Globals::LOCAL_LAST_3_MATCH_RESULT.front(), '0');
    game.Press("btContinue");
    EXPECT_FALSE(game.HasMenu("PopUpWin"));
    EXPECT_TRUE(game.HasText("0 - 0"));
    EXPECT_EQ(GameManagerBriscola::throwedCards, 0);
}

TEST_F(Table, UndoingEveryMoveRestoresHandsDeckAndPoints)
{
    // A further second lets the dealing come to rest before the hands and the deck are recorded
    // for comparison.
    game.Wait(1);
    const auto dealt = game.See()["cards"];
    const auto deck = Manager().cardGameLayout->cardsDeck;
    playing::PlayGame(game);
    while (Manager().handleUndo->CountListMov() > 0) {
        Manager().handleUndo->Undo();
        // Lets the cards finish moving back before the next move is undone.
        game.Wait(0.5);
    }
    EXPECT_EQ(game.See()["cards"], dealt);
    EXPECT_TRUE(Manager().cardGameLayout->cardsDeck == deck);
    EXPECT_THAT(Manager().playersPoint, testing::ElementsAre(0, 0));
    EXPECT_EQ(GameManagerBriscola::throwedCards, 0);
}

TEST_F(Table, OnlyOneCardLeavesTheHandAndTheHintEndsWithIt)
{
    const std::vector<std::string> hand = AwaitTurn();
    // The hint is due by 15.1 seconds of waiting, as the end of this test shows. These 14.5 and
    // the 0.7 below make 15.2, so a hint that the played card did not cancel would be visible.
    game.Wait(14.5);
    // Launches the whole hand without a frame in between; only the first launch may count.
    for (const std::string& name : hand)
        Manager().CardLaunch(GameManagerBriscola::MovementOf(*Manager().GetCardFromName(name), true));
    game.Wait(0.7);
    // The computer's lead and one card of the user make two.
    EXPECT_EQ(GameManagerBriscola::throwedCards, 2);
    EXPECT_FALSE(game.HasText("Your turn"));
    AwaitTurn();
    game.Wait(15.1);
    EXPECT_TRUE(game.HasText("Your turn"));
}

TEST_F(Table, ACardThatTheOtherSideDoesNotHoldIsNotReplayed)
{
    // The card is from the user's own hand, so the other side cannot hold it and the count stays
    // at the one card that the computer led.
    Manager().ExecuteReplayFoe(AwaitTurn().front());
    game.Wait(1);
    EXPECT_EQ(GameManagerBriscola::throwedCards, 1);
}

TEST_F(Table, ADeckThatIsNotWholeStartsNoGameAndLeavesTheWayOut)
{
    // Deals a deck of the right size in which the first card also stands last, so one card is
    // double and another missing.
    class WithDoubledCard : public GameManagerBriscola {
        void InitGame() override
        {
            cardGameLayout->CreateTable("ConfigLayout/multiBriscola");
            deckOfCards = Rules::AllCards();
            deckOfCards.back() = deckOfCards.front();
            InitGame_2();
        }
    };
    // The manager of the running match has to go before another is built in its place.
    Manager().GetNode().Destroy();
    UI_ManagerTable::instance->OpenWaitOverlay();
    engine::Scenes::Instantiate(&GameManagerBriscola::BuildMatch<WithDoubledCard>);
    game.Wait(2);
    EXPECT_TRUE(game.See()["cards"]["deck"].empty());
    EXPECT_TRUE(game.HasControl("btExit"));
}

TEST_F(Table, ADamagedCoordinateTextGivesWayToThePackagedOne)
{
    // Names a single card, so an atlas built from this text alone could not be complete.
    Globals::DECK_UV = "denari7 = 1 2";
    EXPECT_TRUE(CardAtlas::OfSelectedDeck().IsComplete());
}

TEST_F(Table, AMessageInTheGapBetweenBalloonsIsShownInFull)
{
    TableTopUI& bar = *UI_ManagerTable::instance->tableTopUI;
    bar.OnReceiveMessage(false, "", "first");
    // The second message comes just as the first balloon is ending. It must still be up 2.8
    // seconds later, so the end of the first may not take it away, and be gone after 4 more. Its
    // line break is shown as a blank.
    game.Wait(2.95);
    bar.OnReceiveMessage(false, "", "second\nline");
    game.Wait(2.8);
    EXPECT_TRUE(game.HasText("second line"));
    game.Wait(4);
    EXPECT_FALSE(game.HasText("second line"));
}

} // namespace
