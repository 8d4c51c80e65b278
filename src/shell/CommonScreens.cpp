#include "shell/CommonScreens.h"

#include "shell/PopUpGeneralMenu.h"
#include "shell/PopUpLoadingMenu.h"
#include "shell/UI_Manager.h"
#include "shell/widgets/ToastNotify.h"
#include "shell/widgets/TopNotification.h"

void AddCommonScreens(UI_Manager& manager)
{
    manager.AddScreen(manager.popUpLoadingMenu, manager.GO_PopUpLoadingMenu);

    manager.PrefabPopUpGenericMenu = &PopUpGeneralMenu::Build;
    manager.PrefabToastNotify = &ToastNotify::Build;
    manager.PrefabTopNotification = &TopNotification::Build;
}
