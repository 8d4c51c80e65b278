/*
 * Builds a scene's pop-ups, toasts and top notices from templates, and finds or closes pop-ups
 * again by id. The pop-up creators go through InstantiateMenu, which puts the id, the payload and
 * the manager on the new menu and then lets the transitions helper start its motion. The toast and
 * the top notice bypass that path and receive their content through Initialize. The wait overlay
 * is one menu that is shown and closed again, not a new instance for each use.
 */
#include "shell/LangTranslate.h"
#include "shell/PopUpLoadingMenu.h"
#include "shell/UI_Manager.h"
#include "shell/widgets/ToastNotify.h"
#include "shell/widgets/TopNotification.h"
#include "state/payloads/EconomyPayloads.h"
#include "state/payloads/OnlinePayloads.h"

#include <spdlog/spdlog.h>

using engine::Ref;
using engine::Scenes;

Ref<Menu> UI_Manager::InstantiateMenu(const engine::Template& prefab, std::string idMenu, std::any data,
                                      bool onlyOpen, bool isPoPup)
{
    // A scene without this template gets a warning and an empty result, so a caller that uses the
    // returned menu has to check it first.
    if (!prefab) {
        spdlog::warn("This scene has no template for \"{}\"", idMenu);
        return {};
    }
    Menu& menu = *Scenes::Instantiate(prefab, idMenu).GetInChildren<Menu>(true);
    // The id is moved away only here, after the warning and the instantiation have read it. These
    // fields must be set before the helper is called below, because it names the motion after
    // idMenu.
    menu.idMenu = std::move(idMenu);
    menu.dataRuntime = std::move(data);
    menu.uiManager = this;

    // Only pop-ups clear this flag; a full screen leaves it as it was.
    if (isPoPup) ENABLE_BACK_DEVICE = false;
    // OpenClose replaces the current screen, so it is left to a full screen that has one to
    // replace. A pop-up keeps the screen beneath it, and the first screen of a scene finds
    // currentMenu empty and has nothing to close.
    if (isPoPup || onlyOpen || !currentMenu)
        handleTransitions->Open(menu);
    else
        handleTransitions->OpenClose(menu, *currentMenu);
    return menu;
}

void UI_Manager::CreatePopUpGeneric(DataPopUpGeneral data, std::string idPopUp)
{
    // The payload is stored under its exact type, so the pop-up must read it as DataPopUpGeneral;
    // asking Payload for another type gives null. The same holds for the payloads of the creators
    // below.
    InstantiateMenu(PrefabPopUpGenericMenu, std::move(idPopUp), std::move(data));
}

void UI_Manager::CreatePopUpChallenge(const DataPopUpChallenge& data, std::string idPopUp)
{
    InstantiateMenu(PrefabPopUpChallenge, std::move(idPopUp), data);
}

void UI_Manager::CreatePopUpStore(const DataPopUpStore& data, std::string idPopUp)
{
    InstantiateMenu(PrefabPopUpStore, std::move(idPopUp), data);
}

void UI_Manager::CreatePopUpNoCoinsTorneo(const DataPopUpNoCoinsTorneo& data, std::string idPopUp)
{
    InstantiateMenu(PrefabPopUpNoCoinsTorneo, std::move(idPopUp), data);
}

void UI_Manager::CreatePopUpWheel(const DataPopUpWheel& data, std::string idPopUp)
{
    InstantiateMenu(PrefabPopUpWheel, std::move(idPopUp), data);
}

void UI_Manager::CreatePopUpPlayerProfile(const DataPopUpPlayerProfile& data, std::string idPopUp)
{
    InstantiateMenu(PrefabPopUpPlayerProfile, std::move(idPopUp), data);
}

void UI_Manager::CreatePopUpClaimRewardTorneo(const DataPopUpClaimRewardTorneo& data, std::string idPopUp)
{
    InstantiateMenu(PrefabPopUpClaimRewardTorneo, std::move(idPopUp), data);
}

void UI_Manager::CreatePopUpLostTorneo(const DataPopUpLostTorneo& data, std::string idPopUp)
{
    InstantiateMenu(PrefabPopUpLostTorneo, std::move(idPopUp), data);
}

void UI_Manager::CreatePopUpCoinDrop(std::string idPopUp)
{
    InstantiateMenu(PrefabPopUpCoinDrop, std::move(idPopUp));
}

void UI_Manager::CreatePopUpRating(std::string idPopUp)
{
    InstantiateMenu(PrefabPopUpRating, std::move(idPopUp));
}

void UI_Manager::CreatePopUpChoiceRegion(std::string idPopUp)
{
    InstantiateMenu(PrefabPopUpChoiceRegion, std::move(idPopUp));
}

void UI_Manager::CreatePopUpRemindStory()
{
    InstantiateMenu(PrefabPopUpRemindStory, "PopUpRemindStory");
}

void UI_Manager::CreatePopUpRemindStars(bool completeWolrdIt)
{
    // The bare bool is the payload, to be read with Payload<bool>().
    InstantiateMenu(PrefabPopUpRemindStars, "PopUpRemindStars", completeWolrdIt);
}

void UI_Manager::CreatePopUpRemindPermissionsNotif()
{
    InstantiateMenu(PrefabPopUpRemindNotif, "PopUpRemindNotif");
}

void UI_Manager::CreatePopUpSubscribeTorneo()
{
    InstantiateMenu(PrefabPopUpSubscribeTorneo, ID_POP_SUBSCRIBE);
}

void UI_Manager::CreateToastNotify(RectTransformExtensions::AnchorPresets anchor, int offsetY,
                                   float autoCloseTime, std::string text)
{
    Scenes::Instantiate(PrefabToastNotify, "toast")
        .GetInChildren<ToastNotify>()
        ->Initialize(anchor, offsetY, autoCloseTime, std::move(text));
}

void UI_Manager::CreateTopNotification(const DataTopNotification& data, float autoCloseTime)
{
    Scenes::Instantiate(PrefabTopNotification, "topNotification")
        .GetInChildren<TopNotification>()
        ->Initialize(data, autoCloseTime);
}

// Searches the scene's menus on each call instead of keeping a table, so nothing has to be
// unregistered when a pop-up is destroyed. If two menus share an id, the first one found wins;
// with no match the result is empty.
Ref<Menu> UI_Manager::GetMenu(std::string_view idMenu) const
{
    for (const Ref<Menu>& menu : Scenes::FindComponents<Menu>())
        if (menu->idMenu == idMenu) return menu;
    return {};
}

void UI_Manager::ClosePopUp(std::string_view idPopUp) const
{
    // The cast gives nothing for a menu that is no pop-up, so the id of a full screen is ignored,
    // like an unknown one.
    if (const Ref<PopUp> popUp = GetMenu(idPopUp).As<PopUp>()) popUp->ClosePopUp();
}

void UI_Manager::OpenPopUpLoading(DataPopUpLoading data, bool launchException)
{
    popUpLoadingMenu->ShowPopUp(std::move(data), launchException);
}

void UI_Manager::ClosePopUpLoading()
{
    // Closing an overlay that is not open does nothing, so callers need not track whether it was
    // shown or has already closed by itself.
    if (popUpLoadingMenu && popUpLoadingMenu->isOpenMenu) popUpLoadingMenu->ClosePopUp();
}

void UI_Manager::OpenWaitOverlay(std::string_view messageKey)
{
    // The key is translated here because this payload takes the finished text, whereas
    // ShowAttention below hands its key on as it is.
    OpenPopUpLoading(DataPopUpLoading(Tr(messageKey)), true);
}

void UI_Manager::ShowAttention(std::string_view messageKey, std::string idPopUp)
{
    CreatePopUpGeneric(DataPopUpGeneral::Attention(messageKey), std::move(idPopUp));
}
