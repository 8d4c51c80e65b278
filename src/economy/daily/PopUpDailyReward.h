#pragma once

#include "shell/menu/PopUp.h"

// Shows the daily reward after a login that granted one, and brings the home screen's balances up to date.
class PopUpDailyReward : public PopUp {
public:
    static void Build(engine::Node& root);
    void CorrectionCanvasScaler() override { MatchWideScreen(1.2f, 0.51f); }

private:
    void OnStart() override;
    void CallGetCurrency();
    void SuccessGetCurrency();
    void StopListening();
    void ReadyForClose();
};
