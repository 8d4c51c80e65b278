#pragma once

#include "engine/core/Object.h"

#include <string>

class UI_Manager;

namespace Tessavo::UI::Helper {

// Tracks which scene of the library's family of card games is showing, and finds its manager. This folder
// is that library's generic UI; the game's own scenes hold none of it.
class SceneHelper : public engine::Object {
public:
    enum SCENE {
        INTRO,
        MAIN_MENU,
        MULTI_MODE,
        STORY_MODE,
        SCOPA,
        SCOPA_SINGLE,
        SCOPA_MULTI,
        SCOPA_STORY,
        TABLE,
        UNKNOWN
    };

    // Made, and tracking, from its first use.
    static SceneHelper& Instance();

    SCENE CurrentScene = UNKNOWN;
    SCENE OldScene = INTRO;

    // The four forms of "scopa" share that name, so it tells none of them.
    static SCENE GetScene(std::string_view name);
    static std::string_view GetSceneName(SCENE scene);

    // A scene that this game does not have is logged and not loaded.
    void LoadScene(SCENE scene);
    engine::Ref<UI_Manager> GetRootManager() const;

    bool IsMainMenu() const { return CurrentScene == MAIN_MENU; }
    bool IsMulti() const { return CurrentScene == MULTI_MODE; }
    bool IsStory() const { return CurrentScene == STORY_MODE; }
    bool IsScopa() const { return CurrentScene >= SCOPA && CurrentScene <= SCOPA_STORY; }
    bool IsScopaSingle() const { return CurrentScene == SCOPA || CurrentScene == SCOPA_SINGLE; }
    bool IsScopaMulti() const { return CurrentScene == SCOPA_MULTI; }
    bool IsScopaStory() const { return CurrentScene == SCOPA_STORY; }

private:
    SceneHelper();
    void OnSceneChanged(const std::string& left, const std::string& entered);
};

} // namespace Tessavo::UI::Helper
