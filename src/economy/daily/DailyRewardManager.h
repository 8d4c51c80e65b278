#pragma once

#include "economy/widgets/Prizes.h"

class DailyReward;

// The seven-day calendar and its celebration. The backend granted today's prize at the login; the collect
// button only shows it.
class DailyRewardManager : public engine::Component {
public:
    static inline engine::Event<> OnReadyForClose;

    // Into the column `card`; the celebration goes over `whole`.
    static void Build(ui::Parent card, ui::Parent whole);

private:
    void OnStart() override;
    void EndOpenAnimation();
    void PressButton();
    void StartParticles();
    void CallCloseEvent() { OnReadyForClose.Raise(); }

    std::vector<engine::Ref<DailyReward>> listRewards;
    engine::Ref<ui::Button> btRetirePrize;
    engine::Ref<ui::Particles> particleCoins, particleGems;
    engine::Ref<engine::AudioSource> audioSourceWin;
    bool onlyCoins = true;
};
