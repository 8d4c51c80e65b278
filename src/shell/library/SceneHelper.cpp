/*
 * Follows scene changes as enum values, loads scenes by them and finds the manager that belongs to
 * the current one. Tracking starts with the first call of Instance, whose constructor subscribes
 * to the change event. CurrentScene is written both by LoadScene, ahead of the change, and by the
 * event.
 */
#include "shell/library/SceneHelper.h"

#include "engine/scene/SceneChange.h"
#include "shell/UI_ManagerMain.h"
#include "shell/library/ScopaManager.h"

#include <spdlog/spdlog.h>

namespace Tessavo::UI::Helper {

using engine::Scenes;

SceneHelper& SceneHelper::Instance()
{
    static SceneHelper instance;
    return instance;
}

SceneHelper::SceneHelper()
{
    engine::OnActiveSceneChanged.Add(this, &SceneHelper::OnSceneChanged);
}

void SceneHelper::OnSceneChanged(const std::string& left, const std::string& entered)
{
    // Unrecognised names leave both fields alone. That includes "scopa": entering it keeps, for
    // example, the SCOPA_STORY that LoadScene stored, which the name alone could not restore.
    if (GetScene(left) != UNKNOWN) OldScene = GetScene(left);
    if (GetScene(entered) != UNKNOWN) CurrentScene = GetScene(entered);
}

SceneHelper::SCENE SceneHelper::GetScene(std::string_view name)
{
    for (const SCENE scene : {INTRO, MAIN_MENU, MULTI_MODE, STORY_MODE, TABLE})
        if (name == GetSceneName(scene)) return scene;
    return UNKNOWN;
}

std::string_view SceneHelper::GetSceneName(SCENE scene)
{
    // Indexed by the enum value, so the order and number of names must match SCENE up to TABLE.
    constexpr std::string_view names[] = {"intro", "mainMenu", "multiMode", "storyMode1", "scopa",
                                          "scopa", "scopa",    "scopa",     "table"};
    return scene >= INTRO && scene < UNKNOWN ? names[scene] : "unknown";
}

void SceneHelper::LoadScene(SCENE scene)
{
    // Stored before the load, because ScopaManager reads the requested form of "scopa" from it
    // when it is created.
    CurrentScene = scene;
    if (!Scenes::IsRegistered(GetSceneName(scene)))
        return spdlog::warn("There is no scene {}", GetSceneName(scene));
    Scenes::Load(GetSceneName(scene));
}

engine::Ref<UI_Manager> SceneHelper::GetRootManager() const
{
    // For INTRO, MULTI_MODE and UNKNOWN the active scene's name decides instead, so a table
    // entered while CurrentScene is UNKNOWN still finds its manager.
    const bool isKnown = IsMainMenu() || IsStory() || IsScopa() || CurrentScene == TABLE;
    const std::string_view name = isKnown ? GetSceneName(CurrentScene) : Scenes::ActiveName();
    if (name == GetSceneName(MAIN_MENU)) return UI_ManagerMain::instance;
    if (name == GetSceneName(SCOPA)) return Manager::Scopa::ScopaManager::Instance;
    // The table's manager and the story map's root exist only while their scene is the active one.
    const bool hasManager = name == GetSceneName(TABLE) || name == GetSceneName(STORY_MODE);
    return hasManager && name == Scenes::ActiveName() ? UI_Manager::OfActiveScene() : nullptr;
}

} // namespace Tessavo::UI::Helper
