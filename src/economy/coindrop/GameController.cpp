/*
 * Runs a round of the coin drop from the prizes to the reset. At the start the prizes are read,
 * shuffled and shown one by one, then the coin slides to and fro until DropCoin releases it. The
 * coin reports its slot through CollectedRewardIndex and RewardResults, which celebrates and
 * raises OnEndDrop. Six seconds later Restore sets up a new coin over the same prizes.
 */
#include "economy/coindrop/GameController.h"

#include "economy/coindrop/CoinObject.h"
#include "engine/core/Random.h"

#include <spdlog/spdlog.h>

namespace DropGame {

namespace {

constexpr float waitTime = 0.1f; // between two prizes appearing
constexpr float coinSpeedTime = 0.016f;
constexpr float winSoundDelay = 0.2f;
constexpr float emitterDelay = 0.1f;
constexpr float restoreDelay = 6;

// By `RewardEnum`: its key in the configuration, and its name in the request.
constexpr std::array currencyKeys{"", "coins", "gems", "hearts"};
constexpr std::array currencyNames{"None", "Coins", "Gems", "Hearts"};

} // namespace

std::optional<std::vector<GameController::Slot>> GameController::ReadSlots(const JsonView& list)
{
    std::vector<Slot> slots;
    for (const JsonView& entry : list.Items()) {
        Slot slot;
        // If an entry names several currencies, the last in this order wins: coins 5 with gems 2
        // gives 2 gems. An entry without any rejects the whole list, and so does a count other
        // than five.
        for (const RewardEnum type : {RewardEnum::Coins, RewardEnum::Gems, RewardEnum::Hearts})
            if (const auto amount = entry[currencyKeys[int(type)]].AsInt()) slot = {type, *amount};
        if (slot.rewardType == RewardEnum::None) return std::nullopt;
        slots.push_back(slot);
    }
    return slots.size() == board::slotCount ? std::optional(slots) : std::nullopt;
}

void GameController::OnStart()
{
    // The coin must exist before the routine, which ends by starting MoveCoin on it.
    SpawnCoin();
    StartRoutine(SpawnRewards());
}

engine::Routine GameController::SpawnRewards()
{
    if (const auto configured = ReadSlots(CONFIG_LIST))
        RewardSlots = *configured;
    else
        spdlog::warn("CONFIG COIN DROP NULL");
    // A Fisher-Yates shuffle: each place from the last down swaps with one at or before it,
    // possibly itself.
    for (int i = board::slotCount - 1; i > 0; --i)
        std::swap(RewardSlots[i], RewardSlots[engine::Random::Inclusive(0, i)]);

    for (int i = 0; i < board::slotCount; ++i) {
        ShowReward(i, currencyKeys[int(RewardSlots[i].rewardType)], RewardSlots[i].rewardAmount);
        co_await engine::Wait(waitTime);
    }
    StartRoutine(MoveCoin());
}

engine::Routine GameController::MoveCoin()
{
    while (!isDrop) {
        engine::Node& coin = coinObject->GetNode();
        // From 0 in steps of 15 the coin reaches 345 after 23 steps; the next pass only turns it
        // round. Rounding keeps small float errors from adding a step.
        const long x = std::lrint(coin.Offset().x);
        if (movesRight ? x < maxXLimit : x > minXLimit)
            coin.SetOffset(coin.Offset() + engine::Vec2(movesRight ? horizontalSpeed : -horizontalSpeed, 0));
        else
            movesRight = !movesRight;
        co_await engine::Wait(coinSpeedTime);
    }
}

void GameController::DropCoin()
{
    // Further calls do nothing until ResetGame clears the flag, which also ends the MoveCoin loop
    // at its next check.
    if (std::exchange(isDrop, true)) return;
    coinObject->Release();
    prizes::PlaySound("Audio/dropCoin", audioSourceWin);
    OnStartDrop.Raise();
}

void GameController::RewardResults()
{
    // The index must be set before the call; at() throws if it lies outside the slots.
    const Slot& slot = RewardSlots.at(CollectedRewardIndex);
    const char* currency = currencyKeys[int(slot.rewardType)];
    particleWin->sprite = prizes::PictureOf(currency);
    popupPanel.Fill(currency, slot.rewardAmount);
    popupPanel.root->SetActive(true);
    prizes::PlaySound("Audio/collectablePU", audioSourceCollect);
    prizes::PlaySound(prizes::winSound, audioSourceWin, winSoundDelay);
    Invoke(&GameController::StartEmitter, emitterDelay);
    Invoke(&GameController::Restore, restoreDelay);
    OnEndDrop.Raise(currencyNames[int(slot.rewardType)], std::to_string(slot.rewardAmount));
}

void GameController::StartEmitter()
{
    particleWin->StartEmission();
    prizes::PlaySound(prizes::winSound, audioSourceWin);
}

void GameController::Restore()
{
    ResetGame();
    OnRestoreDrop.Raise();
}

void GameController::ResetGame()
{
    popupPanel.root->SetActive(false);
    particleWin->StopEmission();
    // Cleared before MoveCoin starts again, since its loop would otherwise end at once.
    isDrop = false;
    coinObject->GetNode().Destroy();
    SpawnCoin();
    StartRoutine(MoveCoin());
}

} // namespace DropGame
