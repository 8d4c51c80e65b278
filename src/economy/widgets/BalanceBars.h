#pragma once

#include "engine/ui/Kit.h"

class BarCoins;

// The player's coins, gems and hearts side by side. They follow every refresh of the user data.
class BalanceBars : public engine::Component {
public:
    static ui::Piece<ui::Box> Build(ui::Parent parent);

private:
    void OnCreate() override;
    void OnEnable() override { UpdateUserData(); }
    void UpdateUserData();

    engine::Ref<BarCoins> coinsBar, gemsBar, heartsBar;
};
