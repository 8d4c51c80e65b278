#pragma once

#include "shell/menu/PopUp.h"

struct DataWheelPrize;

// The screen that offers the two reward games, the prize wheel and the coin drop.
class MiniGamesMenu : public Menu {
public:
    static void Build(engine::Node& root);

    void PressBtWheel();
    void PressBtCoinDrop();

private:
    void SuccessSpinWheel(const std::vector<DataWheelPrize>& list, int indexResult);
    void FailSpinWheel(int status, const std::string& error);
    void EndSpinRequest();
};

// The place of a third game, which nothing opens.
class PopUpClawMachine : public PopUp {};
