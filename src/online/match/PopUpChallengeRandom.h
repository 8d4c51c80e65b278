#pragma once

#include "online/match/PopUpWithOpponent.h"

class PlayerTitle;
namespace ui {
class Label;
}

// Presents the two players of a match that has just been found. Its payload is a `DataPopUpChallengeRandom`.
class PopUpChallengeRandom : public PopUpWithOpponent {
public:
    static void Build(engine::Node& root);

private:
    void OnStart() override;

    engine::Ref<ui::Label> userNamePlayer, userNameFoe;
    engine::Ref<ui::Image> imgPlayer;
    engine::Ref<PlayerTitle> playerTitle, playerTitleFoe;
};
