#pragma once

#include "engine/scene/Component.h"
#include "shell/UI_Manager.h"

// Goes on a button that leads to another screen, and hides the button in a scene that lacks that screen.
class ScreenLink : public engine::Component {
public:
    using Target = engine::Ref<engine::Node> UI_Manager::*; // one of the manager's `GO_` nodes

    explicit ScreenLink(Target target) : target(target) {}

private:
    void OnEnable() override
    {
        if (!(UI_Manager::OfActiveScene().Get()->*target)) SetActive(false);
    }

    Target target;
};
