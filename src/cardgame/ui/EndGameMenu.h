#pragma once

#include "cardgame/ui/PointsPage.h"
#include "shell/menu/Menu.h"

// The panel that opens over the table after every game. It only shows; the match manager gives its buttons
// their handlers.
class EndGameMenu : public Menu {
public:
    ScoreData scoreData;
    engine::Ref<PointsPage> pointsPage;
    engine::Ref<ui::Button> btContinue, btChallenge, btExitMulti;
    engine::Ref<ui::Box> containerButtonsMulti;
    engine::Ref<ui::Box> containerTopUI; // the opponent's bar, hidden while the panel is open

    static void Build(engine::Node& root);

    void UpdatePointsPage(PointsPage::TYPE_PAGE typePage, bool isLost);
    void CloseMenu();

    void OnOpenEnd() override;
    void OnCloseStart() override;
    void CorrectionCanvasScaler() override { MatchWideScreen(0.94f); }

private:
    void OnEnable() override;
};
