/*
 * Starts the motions of screens and moves the manager's currentMenu and lastMenu along with them.
 * The transitioning flag is raised before a motion starts, since a motion may end at once, and the
 * menu's end hooks lower it. Without a manager the motions still run and only the history is
 * skipped.
 */
#include "shell/menu/ManagerTransitionsMenu.h"

#include "engine/ui/Motion.h"
#include "shell/UI_Manager.h"
#include "shell/Util.h"
#include "shell/menu/Menu.h"

using engine::Ref;

namespace {

bool CountsInHistory(const Menu& menu)
{
    return !menu.isPopUp && menu.updateCurrentLastMenu;
}

void StartOpening(Menu& menu)
{
    menu.SetEnabled(true);
    // Taken from the menu at each opening, so idMenu must be final by now.
    menu.EM_Motion->motionName = menu.idMenu;
    menu.EM_Motion->Open();
}

} // namespace

Ref<UI_Manager> ManagerTransitionsMenu::HistoryKeeper() const
{
    return Util::Get_UI_Manager();
}

void ManagerTransitionsMenu::Open(Menu& open)
{
    const Ref<UI_Manager> manager = HistoryKeeper();
    // Noted first, because the start of the motion already makes the screen current.
    const Ref<Menu> previous = manager ? manager->currentMenu : nullptr;
    transitioning = true;
    StartOpening(open);
    if (!manager || !CountsInHistory(open)) return;
    manager->lastMenu = previous;
    manager->currentMenu = open;
}

void ManagerTransitionsMenu::Close(Menu& close)
{
    transitioning = true;
    close.EM_Motion->Close();
    const Ref<UI_Manager> manager = HistoryKeeper();
    if (!manager || !CountsInHistory(close)) return;
    // Swaps the pair: after B was opened over A, closing B makes A current and B the last screen.
    manager->currentMenu = manager->lastMenu;
    manager->lastMenu = close;
}

void ManagerTransitionsMenu::OpenClose(Menu& open, Menu& close)
{
    transitioning = true;
    close.EM_Motion->Close();
    transitioning = true; // closing a hidden screen ends at once, while the opening is still to come
    StartOpening(open);
    // The pair is recorded without asking CountsInHistory, so a pop-up passed here would enter the
    // history.
    if (const Ref<UI_Manager> manager = HistoryKeeper()) {
        manager->currentMenu = open;
        manager->lastMenu = close;
    }
}
