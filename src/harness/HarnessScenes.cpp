#include "harness/HarnessScenes.h"

#include "harness/LeaderboardsLauncher.h"
#include "harness/MultiTest.h"
#include "harness/Test.h"
#include "harness/TestMulti.h"
#include "harness/TestServices.h"
#include "shell/UI_Manager.h"
#include "shell/view/Scaffold.h"
#include "state/ConstantsApp.h"

namespace {

struct Harness {
    const char* name;
    void (*build)(ui::Parent page);
};

constexpr Harness harnesses[] = {{"multiTest", &Tessavo::Temp::MultiTest::Build},
                                 {"testMulti", &TestMulti::Build},
                                 {"testServices", &TestServices::Build},
                                 {"leaderboards", &LeaderboardsLauncher::Build},
                                 {"prototypeMap", &Tessavo::UI::Manager::Story::Test::Build}};

// The page outlives its own scene and lies over "main", which logs in and has the services and the pop-ups.
void Open(const Harness& harness, engine::Node& root)
{
    constexpr int justBehindPopUps = layer::PopUps - 1;
    const auto build = [&](engine::Node& node) {
        const auto page = view::Page(ui::MakeCanvas(node, justBehindPopUps));
        ui::Text(page, theme::title, harness.name).Centered();
        harness.build(page);
    };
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
    for (const Harness& harness : harnesses)
        engine::Scenes::Register(harness.name, [&harness](engine::Node& root) { Open(harness, root); });
}
