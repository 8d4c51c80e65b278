#include "shell/CommonScreens.h"

#include "online/match/PopUpChallenge.h"
#include "screens/home/BurgerMenu.h"
#include "screens/options/GameOptionsMenu.h"
#include "screens/options/OptionsMenu.h"
#include "shell/PopUpGeneralMenu.h"
#include "shell/PopUpLoadingMenu.h"
#include "shell/UI_Manager.h"
#include "shell/widgets/ToastNotify.h"
#include "shell/widgets/TopNotification.h"

void AddCommonScreens(UI_Manager& manager)
{
    manager.AddScreen(manager.popUpLoadingMenu, manager.GO_PopUpLoadingMenu);
    manager.AddScreen(manager.burgerMenu, manager.GO_BurgerMenu);
    manager.AddScreen(manager.optionsMenu, manager.GO_OptionsMenu);
    manager.AddScreen(manager.gameOptionsMenu, manager.GO_GameOptionsMenu);

    manager.PrefabPopUpGenericMenu = &PopUpGeneralMenu::Build;
    manager.PrefabPopUpChallenge = &PopUpChallenge::Build;
    manager.PrefabToastNotify = &ToastNotify::Build;
    manager.PrefabTopNotification = &TopNotification::Build;
}
