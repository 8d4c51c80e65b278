#pragma once

#include "economy/coindrop/Board.h"
#include "economy/widgets/Prizes.h"
#include "engine/core/Json.h"

namespace DropGame {

class CoinObject;

enum class RewardEnum { None, Coins, Gems, Hearts };

// Runs the coin drop's board: five shuffled prizes, a coin that slides until it is dropped, and the prize of
// the slot that it lands in.
class GameController : public engine::Component {
public:
    struct Slot {
        RewardEnum rewardType = RewardEnum::None;
        int rewardAmount = 0;
    };

    static constexpr engine::Vec2 coinStartPosition{0, 780};
    static constexpr int minXLimit = -345, maxXLimit = 345;
    static constexpr float horizontalSpeed = 15; // a step

    static inline Json CONFIG_LIST; // null until it has come
    static inline engine::Event<> OnStartDrop, OnRestoreDrop;
    // "Coins", "Gems" or "Hearts", and the amount.
    static inline engine::Event<const std::string&, const std::string&> OnEndDrop;

    int CollectedRewardIndex = 0;

    // Into the column `page`; the celebration goes over `whole`.
    static GameController& Build(ui::Parent page, ui::Parent whole);
    // Nothing unless the list gives every slot a prize.
    static std::optional<std::vector<Slot>> ReadSlots(const JsonView& list);

    void DropCoin();
    void RewardResults();

private:
    void OnStart() override;
    engine::Routine SpawnRewards();
    engine::Routine MoveCoin();
    void StartEmitter();
    void Restore();
    void ResetGame();

    void SpawnCoin();
    void ShowReward(int index, std::string_view currency, int amount);

    std::vector<Slot> RewardSlots{{RewardEnum::Coins, 25},
                                  {RewardEnum::Gems, 2},
                                  {RewardEnum::Hearts, 1},
                                  {RewardEnum::Coins, 75},
                                  {RewardEnum::Coins, 150}};
    std::vector<engine::Ref<ui::Box>> rewardSpawnPosition;
    engine::Ref<ui::Box> coinContainer;
    engine::Ref<CoinObject> coinObject;
    prizes::Panel popupPanel;
    engine::Ref<ui::Particles> particleWin;
    engine::Ref<engine::AudioSource> audioSourceWin, audioSourceCollect;
    bool movesRight = true;
    bool isDrop = false;
};

} // namespace DropGame
