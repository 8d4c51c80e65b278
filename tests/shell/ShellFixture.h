#pragma once

#include "driver/LocalDriver.h"
#include "shell/CommonScreens.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "shell/view/Scaffold.h"
#include "state/ConstantsApp.h"

#include <gmock/gmock.h>

// The shell by itself: "main" and "table" hold a plain manager with the common pop-ups, and no login runs.
class ShellFixture : public testing::Test {
protected:
    static constexpr float motionTime = 0.5f; // outlasts any motion and button lock

    ShellFixture()
    {
        for (const char* scene : {ConstantsApp::MAIN_MENU_SCENE, ConstantsApp::TABLE_SCENE})
            engine::Scenes::Register(scene, [](engine::Node& root) {
                Util::CalculateAspectRatio();
                AddCommonScreens(root.AddChild("manager").Add<UI_Manager>());
            });
        Enter(ConstantsApp::MAIN_MENU_SCENE);
    }

    void TearDown() override { EXPECT_THAT(game.See()["errors"], testing::IsEmpty()); }

    void Enter(const char* scene)
    {
        engine::Scenes::Load(scene);
        game.Wait(0.1);
    }

    static UI_Manager& Manager() { return *Util::Get_UI_Manager(); }
    static ManagerTransitionsMenu& Transitions() { return *Manager().handleTransitions; }
    std::vector<std::string> OpenMenus() { return game.See()["menus"]; }

    // An empty screen of that name in `holder`'s place.
    static Menu& AddScreen(Velmora::NameMenu name, engine::Ref<engine::Node>& holder)
    {
        holder = engine::Scenes::Instantiate(
            [name](engine::Node& root) { view::Screen<Menu>(root, name, "PLAY"); });
        return *UI_Manager::ScreenOf(holder);
    }

    void Open(Menu& menu)
    {
        if (Manager().currentMenu)
            Transitions().OpenClose(menu, *Manager().currentMenu);
        else
            Transitions().Open(menu);
        game.Wait(motionTime);
    }

    LocalDriver game;
};
