// The library's forms of the shell's base classes. They find their manager through `SceneHelper`.
#pragma once

#include "shell/UI_Manager.h"
#include "shell/menu/PopUp.h"
#include "shell/widgets/NavigationBar.h"

namespace Tessavo::UI::Manager {

// Base of the library's scene managers.
class RootManager : public UI_Manager {
public:
    void BackToMainMenu();
};

// A screen that takes input during its motions too.
class MenuManager : public Menu {
public:
    void Initialize() override;
    void OnOpenStart() override;
    void OnCloseStart() override {}
    void OnCloseEnd() override;
    void OnOpenEnd() override { EndTransition(); }
};

// A pop-up that reads its payload at its start.
class PopUpManager : public PopUp {
public:
    engine::Ref<ui::Button> btClose;

    virtual void HandleDataRuntime() {}
    virtual void Close() { ClosePopUp(); }
    void ShowPopUp(std::any data = {}, bool launchException = false) override;

protected:
    void OnStart() override { HandleDataRuntime(); }
};

// A bar that never takes a UI manager.
class NavigationManager : public NavigationBar {
    void OnStart() override {}
};

} // namespace Tessavo::UI::Manager

namespace Tessavo::UI::Helper::Menus {

// Keeps the current and the last screen on the root manager.
class MenuTransitionsHelper : public ManagerTransitionsMenu {
public:
    void OpenMenu(Menu& open) { Open(open); }
    void CloseMenu(Menu& close) { Close(close); }
    void OpenCloseMenu(Menu& open, Menu& close) { OpenClose(open, close); }

private:
    engine::Ref<UI_Manager> HistoryKeeper() const override;
};

} // namespace Tessavo::UI::Helper::Menus
