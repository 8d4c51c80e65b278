#include "shell/library/Adapters.h"

#include "shell/library/SceneHelper.h"

namespace Tessavo::UI {

using Helper::SceneHelper;

void Manager::RootManager::BackToMainMenu()
{
    SceneHelper::Instance().LoadScene(SceneHelper::MAIN_MENU);
}

// Also in a scene of the library's own, which the game's lookup does not know.
void Manager::MenuManager::Initialize()
{
    Menu::Initialize();
    uiManager = SceneHelper::Instance().GetRootManager();
}

void Manager::MenuManager::OnOpenStart()
{
    if (uiManager && !isPopUp && updateCurrentLastMenu) uiManager->currentMenu = this;
    isOpenMenu = true;
}

// The library's screens are made once with their scene, also those without a name of the game's, which
// `SetEnabled` would destroy.
void Manager::MenuManager::OnCloseEnd()
{
    isOpenMenu = false;
    EndTransition();
    GetNode().Parent()->SetActive(false);
    canvasGroup->interactable = false;
    SetActive(false);
}

void Manager::PopUpManager::ShowPopUp(std::any data, bool launchException)
{
    if (!uiManager) uiManager = SceneHelper::Instance().GetRootManager();
    PopUp::ShowPopUp(std::move(data), launchException);
}

engine::Ref<UI_Manager> Helper::Menus::MenuTransitionsHelper::HistoryKeeper() const
{
    return SceneHelper::Instance().GetRootManager();
}

} // namespace Tessavo::UI
