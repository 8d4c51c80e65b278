#pragma once

#include "online/tournament/PopUpResultTorneo.h"
#include "state/payloads/OnlinePayloads.h"

namespace ui {
class Image;
class Label;
} // namespace ui

// A tournament that was won: the trophy, the prize to collect, and then the next tournament.
class PopUpClaimRewardTorneo : public PopUpResultTorneo {
public:
    static void Build(engine::Node& root);

private:
    void OnStart() override { HandleDataRuntime(); }
    void HandleDataRuntime();
    void ActiveGO_AnimWin();
    void ActiveButtonClaim();
    void PressBtClaim();
    void CreatePopUpSubscribeTorneo();
    void Autosubscribe() { Subscribe(true); }

    DataPopUpClaimRewardTorneo data;
    engine::Ref<ui::Box> GO_ContainerAnimWin, GO_ButtonClaim, GO_WaterfallCoins, GO_WaterfallGems;
    engine::Ref<ui::Label> coinsText, gemsText, trophyText;
    engine::Ref<ui::Image> imgTrofeo;
};
