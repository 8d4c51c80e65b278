#pragma once

#include "shell/menu/Menu.h"

namespace ui {
class ScrollView;
}

// Base of the screens that show a ranking from the backend in a list.
class RankingMenu : public Menu {
protected:
    // Removes the rows and goes back to the top.
    void ClearList();
    // The dialog for a screen that has nothing to show; its button leaves the screen.
    void ReportNoRanking();

    engine::Ref<ui::ScrollView> contentList;
};
