/*
 * Opens the leaderboards through the active scene's `UI_Manager` and then hides the launcher's own
 * canvas.
 */
#include "harness/LeaderboardsLauncher.h"

#include "harness/HarnessButton.h"
#include "online/tournament/LeaderboardsMenu.h"
#include "shell/UI_Manager.h"

void LeaderboardsLauncher::Build(ui::Parent page)
{
    auto& launcher = page->GetNode().Add<LeaderboardsLauncher>();
    HarnessButton(page, "Open", launcher, &LeaderboardsLauncher::Open);
    HarnessButton(page, "Test", launcher, &LeaderboardsLauncher::OpenWithTestRows);
}

void LeaderboardsLauncher::Open()
{
    UI_Manager& manager = *UI_Manager::OfActiveScene();
    // Nothing else in this class sets `menu`, so this call must precede each use of it, including
    // the delayed one in `OpenWithTestRows`.
    manager.AddScreen(menu, holder);
    manager.handleTransitions->OpenClose(*menu, *manager.currentMenu);
    GetNode().GetInParents<ui::Canvas>()->SetActive(false);
}

void LeaderboardsLauncher::OpenWithTestRows()
{
    constexpr float timeForTheRealReply = 1;
    Open();
    menu->Invoke(&LeaderboardsMenu::Test, timeForTheRealReply);
}
