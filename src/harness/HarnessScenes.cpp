/*
 * Registers developer screens as scenes, each driven by one row of a table. Loading such a scene
 * builds its page, keeps it across scene changes and then loads the main menu underneath. The
 * table's name serves as scene name, node name and page title alike, so a new row is all that a
 * new screen needs.
 */
#include "harness/HarnessScenes.h"

#include "harness/CityMapLauncher.h"
#include "harness/HarnessButton.h"
#include "harness/LeaderboardsLauncher.h"
#include "harness/MultiTest.h"
#include "harness/Test.h"
#include "harness/TestMap.h"
#include "harness/TestMulti.h"
#include "harness/TestServices.h"
#include "shell/UI_Manager.h"
#include "shell/library/SceneHelper.h"
#include "shell/view/Scaffold.h"
#include "state/ConstantsApp.h"
#include "story/library/StoryManager.h"
#include "story/map/MapController.h"

namespace {

struct Harness {
    const char* name;
    void (*build)(ui::Parent page);
};

// Ignores the page it is given: the map gets a node and canvas of its own, sorted at `PopUps` and
// thus one above the page. The map's builder has to put a canvas on that node, because it is
// dereferenced unchecked.
void BuildMapTest(ui::Parent)
{
    const auto map = [](engine::Node& root) {
        Rivak::MapController::Build(root, ConstantsApp::ID_STORY_ITALY);
    };
    engine::Node& node = engine::Scenes::Instantiate(map, "map");
    node.KeepAcrossScenes();
    ui::Canvas& canvas = *node.Get<ui::Canvas>();
    canvas.sortOrder = layer::PopUps;
    HarnessButton(ui::Column(canvas).SafeArea().Padding(theme::gap), "NextStep", node.Add<TestMap>(),
                  &TestMap::NextStep);
}

constexpr Harness harnesses[] = {{"testMap", &BuildMapTest},
                                 {"multiTest", &Tessavo::Temp::MultiTest::Build},
                                 {"testMulti", &TestMulti::Build},
                                 {"testServices", &TestServices::Build},
                                 {"leaderboards", &LeaderboardsLauncher::Build},
                                 {"prototypeMap", &Tessavo::UI::Manager::Story::Test::Build},
                                 {"cityMap", &CityMapLauncher::Build}};

// The page outlives its own scene and lies over "main", which logs in and has the services and the pop-ups.
void Open(const Harness& harness, engine::Node& root)
{
    constexpr int justBehindPopUps = layer::PopUps - 1;
    const auto build = [&](engine::Node& node) {
        const auto page = view::Page(ui::MakeCanvas(node, justBehindPopUps));
        ui::Text(page, theme::title, harness.name).Centered();
        harness.build(page);
    };
    // The page is marked as kept before `Load` replaces the scene it was built in.
    root.Instantiate(build, harness.name).KeepAcrossScenes();
    engine::Scenes::Load(ConstantsApp::MAIN_MENU_SCENE);
}

} // namespace

std::vector<std::string> HarnessSceneNames()
{
    std::vector<std::string> names;
    for (const Harness& harness : harnesses) names.emplace_back(harness.name);
    return names;
}

void RegisterHarnessScenes()
{
    using Tessavo::UI::Helper::SceneHelper;
    // `CityMapLauncher` loads the story by this same constant, so the scene has to be registered
    // under the name it resolves to.
    engine::Scenes::Register(std::string(SceneHelper::GetSceneName(SceneHelper::STORY_MODE)),
                             &Tessavo::UI::Manager::Story::StoryManager::BuildScene);
    // Capturing by reference is fine because `harnesses` has static storage and outlives the
    // registered builders.
    for (const Harness& harness : harnesses)
        engine::Scenes::Register(harness.name, [&harness](engine::Node& root) { Open(harness, root); });
}
