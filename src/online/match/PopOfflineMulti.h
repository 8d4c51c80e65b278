#pragma once

#include "shell/menu/PopUp.h"

namespace ui {
class Button;
}

// Covers an online table while its connection is lost, and offers to finish the game against the computer.
// The match manager closes it; its payload is a `DataPopUpOfflineMulti`.
class PopOfflineMulti : public PopUp {
public:
    static void Build(engine::Node& root);

private:
    void OnStart() override;

    engine::Ref<ui::Button> btPlayOffiline;
};
