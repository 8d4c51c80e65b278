#pragma once

#include "shell/menu/PopUp.h"

class DropCoin;

// The page around the coin drop. One video unlocks one drop, whose prize is then claimed from the backend.
class PopUpCoinDrop : public PopUp {
public:
    static void Build(engine::Node& root);
    void CorrectionCanvasScaler() override { MatchWideScreen(0.8f); }

private:
    void OnStart() override;
    void OnPressBtVideoReward();
    void OnUserRewardAds(const std::string& typeReward);
    void CallServiceCoinDropReward(const std::string& currency, const std::string& amount);
    void EndRewardRequest();
    void GetUserInfo();

    engine::Ref<DropCoin> dropCoin;
};
