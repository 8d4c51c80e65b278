#pragma once

#include "shell/menu/Menu.h"

// The side menu of all three game scenes, which the navigation bar's menu button opens. Which rows it has
// depends on the scene.
class BurgerMenu : public Menu {
public:
    engine::Ref<engine::Node> GO_Profile, GO_Options, GO_Leaderboards, GO_MiniGames, GO_Exit;

    static void Build(engine::Node& root);

    void CorrectionCanvasScaler() override { MatchNarrowScreen(0.55f); }

    void PressBtClose();
    void PressOptionsButton();
    void PressMiniGamesButton();
    void PressStoreButton();
    void PressProfileMenu();
    void PressLeaderboardsButton();
    void PressHelpButton();
    void PressContactButton();
    void PressInfoButton();
    void PressOtherGamesButton();
    void PressExitButton();

private:
    enum class WayBack { Usual, Direct };

    void OnEnable() override;
    void LeaveFor(const engine::Ref<engine::Node>& screenHolder, WayBack wayBack);
};
