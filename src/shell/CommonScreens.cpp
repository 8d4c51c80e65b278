/*
 * Builds the shared screens into the scene at once and only records how to build the pop-ups. Each
 * `AddScreen` call instantiates a screen, stores its node and component in the manager's pair of
 * references and points the screen back at the manager. Each `Prefab` line stores just the address
 * of a `Build` function, so that no pop-up exists until the manager instantiates that template.
 * The manager must outlive its screens' use of it, since they keep a pointer to it.
 */
#include "shell/CommonScreens.h"

#include "economy/coindrop/PopUpCoinDrop.h"
#include "economy/reminders/PopRemindNotif.h"
#include "economy/store/PopUpStore.h"
#include "economy/store/StoreMenu.h"
#include "economy/wheel/PopUpWheel.h"
#include "online/chat/PopUpChat.h"
#include "online/match/PopUpChallenge.h"
#include "online/profile/PopUpPlayerProfile.h"
#include "online/tournament/LeaderboardsTorneoMenu.h"
#include "online/tournament/PopUpChoiceRegion.h"
#include "online/tournament/PopUpClaimRewardTorneo.h"
#include "online/tournament/PopUpLostTorneo.h"
#include "online/tournament/PopUpNoCoinsTorneo.h"
#include "online/tournament/PopUpSubscribeTorneo.h"
#include "screens/help/FaqMenu.h"
#include "screens/help/HelpMenu.h"
#include "screens/help/InfoMenu.h"
#include "screens/help/TextMenu.h"
#include "screens/home/BurgerMenu.h"
#include "screens/options/GameOptionsMenu.h"
#include "screens/options/OptionsMenu.h"
#include "screens/profile/ProfileMenu.h"
#include "screens/support/PopUpVote.h"
#include "screens/support/WriteusMenu.h"
#include "shell/PopUpGeneralMenu.h"
#include "shell/PopUpLoadingMenu.h"
#include "shell/UI_Manager.h"
#include "shell/widgets/ToastNotify.h"
#include "shell/widgets/TopNotification.h"

void AddCommonScreens(UI_Manager& manager)
{
    // Both arguments are written by the call: the node that holds the screen goes into the `GO_`
    // reference, and the screen found below it into the typed one. They must name the same screen,
    // because the way back looks a screen up by its node, as with `GO_HelpMenu` for the text
    // screen.
    manager.AddScreen(manager.popUpLoadingMenu, manager.GO_PopUpLoadingMenu);
    manager.AddScreen(manager.burgerMenu, manager.GO_BurgerMenu);
    manager.AddScreen(manager.optionsMenu, manager.GO_OptionsMenu);
    manager.AddScreen(manager.gameOptionsMenu, manager.GO_GameOptionsMenu);
    manager.AddScreen(manager.profileMenu, manager.GO_ProfileMenu);
    manager.AddScreen(manager.leaderboardsTorneoMenu, manager.GO_LeaderboardsTorneoMenu);
    manager.AddScreen(manager.helpMenu, manager.GO_HelpMenu);
    manager.AddScreen(manager.textMenu, manager.GO_TextMenu);
    manager.AddScreen(manager.faqMenu, manager.GO_FaqMenu);
    manager.AddScreen(manager.infoMenu, manager.GO_InfoMenu);
    manager.AddScreen(manager.writeusMenu, manager.GO_WriteusMenu);
    manager.AddScreen(manager.storeMenu, manager.GO_StoreMenu);

    // A template left unset here stays as the manager had it; `PrefabPopUpRemindStory` and
    // `PrefabPopUpRemindStars` are two that this function does not assign.
    manager.PrefabPopUpStore = &PopUpStore::Build;
    manager.PrefabPopUpWheel = &PopUpWheel::Build;
    manager.PrefabPopUpCoinDrop = &PopUpCoinDrop::Build;
    manager.PrefabPopUpGenericMenu = &PopUpGeneralMenu::Build;
    manager.PrefabPopUpChallenge = &PopUpChallenge::Build;
    manager.PrefabPopUpPlayerProfile = &PopUpPlayerProfile::Build;
    manager.PrefabPopChat = &PopUpChat::Build;
    manager.PrefabPopUpRating = &PopUpVote::Build;
    manager.PrefabPopUpRemindNotif = &PopRemindNotif::Build;
    manager.PrefabPopUpChoiceRegion = &PopUpChoiceRegion::Build;
    manager.PrefabPopUpClaimRewardTorneo = &PopUpClaimRewardTorneo::Build;
    manager.PrefabPopUpLostTorneo = &PopUpLostTorneo::Build;
    manager.PrefabPopUpNoCoinsTorneo = &PopUpNoCoinsTorneo::Build;
    manager.PrefabPopUpSubscribeTorneo = &PopUpSubscribeTorneo::Build;
    manager.PrefabToastNotify = &ToastNotify::Build;
    manager.PrefabTopNotification = &TopNotification::Build;
}
