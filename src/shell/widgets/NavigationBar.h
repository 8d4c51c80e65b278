#pragma once

#include "engine/ui/Button.h"

class UI_Manager;

// The header of a screen, with its back and menu buttons; and the exits from the table and the story map,
// whose bars add this component to buttons of their own. Either button may be absent. Each locks itself for a
// moment after a press, against double presses.
class NavigationBar : public engine::Component {
public:
    engine::Ref<UI_Manager> uiRoot;
    engine::Ref<ui::Button> backButton; // "btBack"
    engine::Ref<ui::Button> menuButton; // "btMenu"; hidden until `ShowMenuButton`
    engine::Ref<ui::Label> title;
    engine::Ref<ui::Box>
        accessories; // a row between the title and the menu button, for currency bars and the like

    // Adds the walnut bar to the top of a column that keeps to the safe area.
    static NavigationBar& Build(const engine::Ref<ui::Box>& page, std::string titleText);

    void ShowBackButton(bool state);
    void ShowMenuButton(bool state);
    void InteractableAllbutton(bool value);

    // Gives the back button another handler than `PressBtBack`.
    template <class Owner, class Function>
    void RebindBack(Owner& owner, Function function)
    {
        backButton->OnClick.Clear();
        backButton->OnClick.Add(&owner, std::move(function));
    }

    void PressBtBack();
    void PressBtBackFromMultiplayerMenu();
    void PressBtBackFromChoiceStoryMenu();
    void PressBtMenu();

    // The exits (NavigationBarExits.cpp).
    void ExitFromTable();
    void ActionYesConfirmExitTable();
    void ExitFromTableStory();
    void ExitFromStoryMode();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { CancelInvoke(&NavigationBar::DeferredEnableBackButton); }

    void LoadSceneStoryMode(const std::string& cbObject);
    void ErrorStoryMode(int status, const std::string& message);
    void EndUserInfoRequest();

    void GoBack();
    void EnableButtons() { InteractableAllbutton(true); }
    void DeferredEnableBackButton();
    void DeferredEnableMenuButton();
};
