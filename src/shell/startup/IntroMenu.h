#pragma once

#include "engine/scene/Animator.h"
#include "engine/ui/Box.h"

// The presentation screen: the logo, a tip and the loading bar. It stays over scene "main" while the first
// login runs, until its bar is full and destroys it.
class IntroMenu : public engine::Component {
public:
    engine::Ref<ui::Box> rectLogo;
    engine::Ref<engine::Animator> animatorLogo;

    static void Build(engine::Node& root);

private:
    void OnCreate() override { GetNode().KeepAcrossScenes(); }
    void OnStart() override;
};
