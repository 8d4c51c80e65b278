/*
 * Schedules one delayed call, 0.3 after the component is created, that loads the intro scene.
 */
#include "shell/startup/HandleDisclaimerScene.h"

#include "engine/scene/Scenes.h"
#include "state/ConstantsApp.h"

void HandleDisclaimerScene::OnCreate()
{
    constexpr float delay = 0.3f;
    Invoke(&HandleDisclaimerScene::LoadScene, delay);
}

void HandleDisclaimerScene::LoadScene()
{
    engine::Scenes::Load(ConstantsApp::INTRO_SCENE);
}
