/*
 * Checks that the prize announced, the amount on the screen and the balance agree for each way of
 * earning or spending. The cases with a game mostly take the balances, act through button presses
 * and compare the balances afterwards, with expected prizes read from the game's own state where
 * chance decides them. The CoinDrop cases at the end run the fall and the slot reader without a
 * game.
 */
#include "economy/EconomyFixture.h"
#include "economy/ads/HandleAds.h"
#include "economy/ads/HandleVideoReward.h"
#include "economy/coindrop/GameController.h"
#include "economy/daily/DailyReward.h"
#include "economy/wheel/Wheel.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "shell/UI_ManagerMain.h"
#include "state/config/ConfigDailyReward.h"
#include "state/payloads/EconomyPayloads.h"
#include "support/Playing.h"

using DropGame::GameController;
using engine::Scenes;

TEST_F(Economy, TheDailyRewardIsCollectedOnceAndHomeShowsIt)
{
    game.emplace(Options{.scene = "main"});
    game->WaitUntil("the calendar", [&] { return game->HasControl("btCollect"); });
    EXPECT_TRUE(game->HasText("Day 7"));
    game->Tap("btCollect");
    // No button closes the calendar after collecting; it has to go by itself within these 3.5
    // seconds.
    game->Wait(3.5);
    EXPECT_FALSE(game->HasMenu("PopUpDailyReward"));
    Press({"btContinue", "btPlay"});
    // The argument is evaluated first, so the balance is fetched before the screen is searched for
    // it.
    EXPECT_TRUE(game->HasText(Util::ConvertCoinsIntToString(FetchBalances()["coins"])));
    EXPECT_FALSE(game->HasMenu("PopUpDailyReward"));
}

TEST_F(Economy, TheCalendarMarksThePastDaysAndHighlightsToday)
{
    StartAtHome();
    // A progress of 2 puts two days in the past: days 1 and 2 are Expired, day 3 is Current and
    // the remaining four are ToRetire.
    ConfigDailyReward::dailyProgress = 2;
    UI_ManagerMain::instance->CreatePopUpDailyReward();
    game->Wait(1);
    using enum DailyRewardStatus;
    std::vector<DailyRewardStatus> statuses;
    for (const auto& day : Scenes::FindComponents<DailyReward>()) statuses.push_back(day->status);
    EXPECT_THAT(statuses,
                testing::ElementsAre(Expired, Expired, Current, ToRetire, ToRetire, ToRetire, ToRetire));
}

TEST_F(Economy, TheStoreSellsRefusesAndSurvivesItsPopUp)
{
    StartAtHome();
    Press({"btStore"});
    // The pop-up is given only the coins and gems categories, so no hearts product may be on offer
    // while it is open.
    Manager().CreatePopUpStore({{{"coins", "coins"}, {"gems", "gems"}}, "Store"}, "popUpStore");
    game->Wait(0.5);
    EXPECT_FALSE(game->HasControl("btBuy_hearts_1"));
    Press({"btClose"});

    Balances expected = FetchBalances();
    Press({"btBuy_gems_3"});
    EXPECT_TRUE(game->HasText("not have enough coins"));
    Press({"btOk"});
    // A refused purchase must leave all three balances alone, not just the coins.
    EXPECT_EQ(FetchBalances(), expected);

    Press({"btBuy_coins_1"});
    EXPECT_TRUE(game->HasMenu("popSuccessPurchase"));
    // Shown() does not fetch, so this holds only if the purchase itself has updated the balances.
    // The product costs 5 gems.
    EXPECT_EQ(Shown()["gems"], expected["gems"] - 5);
    EXPECT_GT(Shown()["coins"], expected["coins"]);
    EXPECT_TRUE(game->HasText(Util::ConvertCoinsIntToString(Shown()["coins"])));
    EXPECT_TRUE(engine::DataFolder::Has("coins_1_version_1.png"));

    Press({"btOk", "btBack"});
    game->Run("link off");
    Press({"btStore"});
    game->WaitForMenu("popErrorStore");
    Press({"btOk"});
    EXPECT_THAT(OpenMenus(), testing::ElementsAre("HomeMenu"));
}

TEST_F(Economy, OneVideoPaysOneWheelPrizeAndASkippedOneNothing)
{
    StartAtHome();
    Press({"btMiniGames", "btWheel"});
    Balances expected = FetchBalances();
    Press({"btRotateReward", "btCloseAd"});
    // The wheel's handler is still subscribed, and another screen's video must not pay it.
    HandleVideoReward::OnEventUserEarnedVideoReward.Raise(VideoReward::STORY);
    EXPECT_EQ(FetchBalances(), expected);

    // The prize is read before the wheel turns: index_Result is already settled and the spin has
    // to end on it. idPrize doubles as the key into the balances.
    const DataWheelPrize prize = Wheel::listPrize.at(Wheel::index_Result);
    expected[prize.idPrize] += prize.value;
    Press({"btRotateReward"});
    game->WaitForText("You win!");
    EXPECT_FALSE(game->HasControl("btBack"));
    game->Wait(6);
    EXPECT_FALSE(game->HasMenu("PopUpWheel"));
    EXPECT_EQ(Shown(), expected);
}

TEST_F(Economy, ThePointerAndThePrizeAgreeForEveryRay)
{
    StartAtHome();
    Wheel::listPrize.resize(8);
    // Values from 1000 to 1007 differ for every ray, so the value alone tells which ray came out
    // on top.
    for (int i = 0; i < 8; ++i) {
        Wheel::listPrize[i].idPrize = "coins";
        Wheel::listPrize[i].value = 1000 + i;
    }
    int ends = 0;
    // Index 8 lies one past the eight prizes. The wheel must then report its end without a spin
    // and leave no pop-up, which makes nine ends for the indexes 0 to 8.
    for (int index = 0; index <= 8; ++index) {
        Wheel::index_Result = index;
        Manager().CreatePopUpWheel({[&](bool) { ++ends; }}, "PopUpWheel");
        game->Wait(0.5);
        if (index == 8) break; // outside the list
        game->Tap("btRotate");
        game->Wait(5.3);
        const auto rays = Scenes::FindComponents<PrizeRayWheel>();
        // The winning ray is the one whose prize picture stands highest when the wheel stops. For
        // index 3 it has to be worth 1003.
        const auto top =
            std::ranges::max(rays, {}, [](const auto& ray) { return ray->imgPrize->GetNode().Position().y; });
        EXPECT_EQ(top->dataPrize.value, 1000 + index);
        const auto texts = Scenes::Find("prizePanel")->GetAllInChildren<ui::Label>();
        EXPECT_EQ(texts.back()->Text(), top->textPrize->Text());
        Press({"btCloseWheel", "btNo"});
    }
    EXPECT_EQ(ends, 9);
    EXPECT_FALSE(game->HasMenu("PopUpWheel"));
}

TEST_F(Economy, ADroppedCoinPaysThePrizeOfItsSlot)
{
    StartAtHome();
    Balances expected = FetchBalances();
    Press({"btMiniGames", "btCoinDrop", "btVideoReward", "btDrop"});
    EXPECT_FALSE(game->HasControl("btBack"));
    int drops = 0;
    GameController::OnEndDrop.Add(&listener, [&](std::string currency, const std::string& amount) {
        ++drops;
        // Lowering the first letter turns a name such as "Gems" into the key "gems". A name that
        // matched no key would add one, and the final comparison would fail.
        currency[0] = char(std::tolower(currency[0]));
        expected[currency] += std::stoi(amount);
        const float x = Scenes::Find("coin")->WorldPose().position.x;
        const auto labels = Scenes::FindComponent<GameController>()->GetNode().GetAllInChildren<ui::Label>();
        // The label nearest to the coin horizontally must carry the amount paid, which ties the
        // payment to the slot where the coin really lies.
        EXPECT_EQ(
            std::ranges::min(labels, {},
                             [x](const auto& label) { return std::abs(label->GetNode().Position().x - x); })
                ->Text(),
            amount);
    });
    game->WaitUntil("the next round", [&] { return game->HasControl("btVideoReward"); });
    // Shows that the listener ran exactly once; its own checks would otherwise pass by never
    // running.
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(Shown(), expected);
    Press({"btBack"});
    EXPECT_THAT(OpenMenus(), testing::ElementsAre("MiniGamesMenu"));
}

TEST_F(Economy, AVideoDoublesAWin)
{
    StartAtHome();
    Press({"btPlay"});
    // The offer follows a win and a game can be lost, so up to 12 games are played until it
    // appears.
    for (int games = 0; games < 12 && !game->HasControl("btDouble"); ++games) {
        playing::PlayGame(*game);
        game->Wait(0.5);
        HandleAds::PROB_DOUBLE_WIN = 100;
        game->WaitUntil(
            "the next game or the offer",
            [&] {
                game->Wait(0.7);
                // The offer is looked for before any onward button is tapped, since tapping past
                // it would lose it. Playable cards mean that the next game has begun without an
                // offer.
                if (game->HasControl("btDouble")) return true;
                for (const char* onward : {"btContinue", "btRotate"})
                    if (game->HasControl(onward)) game->Tap(onward);
                return !playing::PlayableCards(game->See()).empty();
            },
            60);
    }
    const Balances before = FetchBalances();
    Press({"btDouble"});
    game->Wait(8);
    EXPECT_FALSE(game->HasControl("btDouble"));
    EXPECT_GT(FetchBalances()["coins"], before.at("coins"));
}

TEST(CoinDrop, ACoinLandsFromEveryStartingPlace)
{
    const engine::Random random(1);
    std::set<int> slots;
    for (float x = GameController::minXLimit; x <= GameController::maxXLimit;
         x += GameController::horizontalSpeed) {
        DropGame::Fall fall({x, GameController::coinStartPosition.y});
        // The fall may take up to 500 steps of 0.02 seconds, which is 10 seconds, and the loop
        // stops as soon as a slot is reported.
        for (int step = 0; step < 500 && !fall.Slot(); ++step) fall.Step(0.02f);
        ASSERT_TRUE(fall.Slot()) << "from " << x;
        // Four more seconds of falling check that the coin stays within half a slot's size of the
        // centre of the slot it reported.
        for (int step = 0; step < 200; ++step) fall.Step(0.02f);
        const auto away = glm::abs(fall.World().Position() - DropGame::board::SlotCenter(*fall.Slot()));
        EXPECT_TRUE(glm::all(glm::lessThan(away, DropGame::board::slotSize / 2.f))) << "from " << x;
        slots.insert(*fall.Slot());
    }
    // Every start landing somewhere is not enough: between them the starts have to reach all five
    // slots.
    EXPECT_EQ(slots.size(), 5u);
}

TEST(CoinDrop, OnlyAListThatFillsEverySlotIsUsed)
{
    // Completes a list of four good entries with `last`. The unusable endings leave four entries,
    // name an unknown currency, give an amount that is no number, or make six entries.
    const auto read = [](const std::string& last) {
        return GameController::ReadSlots(
            ParseJson(R"([{"coins":1},{"coins":2},{"coins":3},{"coins":4})" + last + "]"));
    };
    for (const char* unusable : {"", R"(,{"stars":1})", R"(,{"gems":"x"})", R"(,{"gems":1},{"gems":2})"})
        EXPECT_FALSE(read(unusable)) << unusable;
    // An amount may also be written as text. With two currencies in one entry, the slot takes the
    // 7 hearts and the 9 coins are ignored.
    const auto slots = read(R"(,{"hearts":"7","coins":9})");
    ASSERT_TRUE(slots);
    EXPECT_EQ(slots->back().rewardType, DropGame::RewardEnum::Hearts);
    EXPECT_EQ(slots->back().rewardAmount, 7);
}
