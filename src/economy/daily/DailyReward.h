#pragma once

#include "engine/ui/Kit.h"

enum class DailyRewardStatus { ToRetire, Expired, Current };

// One day of the reward calendar.
class DailyReward : public engine::Component {
public:
    static constexpr float ALPHA_RETIRED_NEXT = 0.4f;

    DailyRewardStatus status = DailyRewardStatus::ToRetire;

    // `day` counts from 0; one that the configuration lacks gives nothing.
    static DailyReward& Build(ui::Parent row, int day, float height);

    void Initialize(DailyRewardStatus status);
    bool IsOnlyCoins() const;

private:
    int day = 0;
    engine::Ref<ui::Box> canvasGroupReward, canvasGroupMarker, goHighlight;
};
