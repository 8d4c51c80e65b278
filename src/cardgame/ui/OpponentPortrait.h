#pragma once

#include "engine/ui/Kit.h"

namespace Tessavo::Game {
struct Opponent;
}

// The opponent's picture at the table: an avatar in the frame of the story's world, or an animated boss.
class OpponentPortrait : public engine::Component {
public:
    engine::Ref<ui::Box> containerAvatar, containerBoss;
    engine::Ref<ui::Image> imgAvatar, corniceAvatar;

    static OpponentPortrait& Build(ui::Parent parent, float size);

    // The opponent of the online match or of the story; null in a single game.
    static Tessavo::Game::Opponent* CurrentOpponent();

    // Shows the current opponent, and hides itself when there is none.
    void Show();
};
