#pragma once

#include "engine/ui/Kit.h"

#include <functional>
#include <string_view>

namespace Rivak {

// Loads a scene behind a progress bar. It outlives the load only beside a `DontDestroyObj`.
class SceneLoader : public engine::Component {
public:
    static inline engine::Ref<SceneLoader> Instance;

    engine::Ref<ui::Slider> loadingBar;
    engine::Ref<ui::Box> LoadGroup; // shown while loading

    // `scene` counts the game's scenes in the order of a first run; an unknown one is logged and not loaded.
    void LoadScene(int scene, std::function<void()> LoadingCallBack = {});
    void LoadScene(std::string_view sceneName);

private:
    void OnCreate() override;
    engine::Routine AsyncLoad(int scene, std::function<void()> LoadingCallBack);
};

// For a button that loads a scene.
class LoadScene : public engine::Component {
public:
    void Load(int number);
};

// Keeps its node across scenes.
class DontDestroyObj : public engine::Component {
    void OnCreate() override { GetNode().KeepAcrossScenes(); }
};

} // namespace Rivak
