#pragma once

#include "engine/ui/Kit.h"

// The button of the player's marker on the map.
class PressButtonAvatar : public engine::Component {
public:
    static inline engine::Event<> OnPress;

    engine::Ref<ui::Button> button;

    void PressButton() { OnPress.Raise(); }
};
