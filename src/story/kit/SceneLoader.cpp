/*
 * Loads scenes by number or name while a loading group is on show. Both SceneLoader::LoadScene
 * overloads lead to the AsyncLoad routine, which shows the group, waits, loads, waits again, hides
 * the group and calls back. The LoadScene component passes its number to the one shared Instance
 * and does nothing without it.
 */
#include "story/kit/SceneLoader.h"

#include "engine/scene/Scenes.h"
#include "state/ConstantsApp.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>

namespace Rivak {
namespace {

constexpr float showTime = 0.2f, pollTime = 0.1f;
constexpr float readyProgress = 0.9f;

constexpr std::array<std::string_view, 5> scenes{ConstantsApp::DISCLAIMER_SCENE, ConstantsApp::INTRO_SCENE,
                                                 ConstantsApp::MAIN_MENU_SCENE, ConstantsApp::TABLE_SCENE,
                                                 ConstantsApp::STORY_MODE_SCENE};

} // namespace

void SceneLoader::OnCreate()
{
    // The first loader stays the shared one; a later one removes its whole node, with whatever
    // else is on it.
    if (Instance)
        GetNode().Destroy();
    else
        Instance = this;
}

void SceneLoader::LoadScene(int scene, std::function<void()> LoadingCallBack)
{
    if (scene < 0 || scene >= int(scenes.size())) return spdlog::warn("There is no scene number {}", scene);
    StartRoutine(AsyncLoad(scene, std::move(LoadingCallBack)));
}

void SceneLoader::LoadScene(std::string_view sceneName)
{
    // An unknown name yields the list's size, 5, which the numbered overload rejects and logs.
    LoadScene(int(std::ranges::find(scenes, sceneName) - scenes.begin()));
}

// A scene is built within one frame, so the bar has one step to show.
engine::Routine SceneLoader::AsyncLoad(int scene, std::function<void()> LoadingCallBack)
{
    if (LoadGroup) LoadGroup->SetActive(true);
    co_await engine::Wait(showTime);
    if (loadingBar) loadingBar->SetValue(readyProgress);
    engine::Scenes::Load(scenes[scene]);
    co_await engine::Wait(pollTime);
    if (LoadGroup) LoadGroup->SetActive(false);
    if (LoadingCallBack) LoadingCallBack();
}

void LoadScene::Load(int number)
{
    if (SceneLoader::Instance) SceneLoader::Instance->LoadScene(number);
}

} // namespace Rivak
