#pragma once

#include "engine/scene/Animator.h"

// Scene "intro": prepares what every later scene relies on, plays the logo and then loads scene "main".
class HandleIntro : public engine::Component {
public:
    float waitLoad = 3;
    engine::Ref<engine::Animator> animatorLogo;

    // The version, the screen ratios, the translations and the built-in deck's coordinates.
    static void PrepareProcess();

private:
    void OnCreate() override { PrepareProcess(); }
    void OnStart() override;

    static void LoadLocalCards();
    static void SaveDeckUV_Encode(std::string_view uv, std::string_view key);
    void StartAnimLogo() { animatorLogo->Play("logo"); }
    void LoadMainMenuScene();
};
