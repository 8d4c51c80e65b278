#pragma once

#include "online/match/PopUpWithOpponent.h"

namespace ui {
class Label;
}

// Shown at the table while the opponent of the current match thinks over a rematch.
class PopWaitingOpponent : public PopUpWithOpponent {
public:
    static void Build(engine::Node& root);

private:
    void OnStart() override;

    engine::Ref<ui::Label> msg;
};
