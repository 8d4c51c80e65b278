#include "shell/library/Adapters.h"

#include "shell/library/SceneHelper.h"

namespace Tessavo::UI {

using Helper::SceneHelper;

void Manager::RootManager::BackToMainMenu()
{
    SceneHelper::Instance().LoadScene(SceneHelper::MAIN_MENU);
}

void Manager::MenuManager::OnOpenStart()
{
    if (uiManager && !isPopUp && updateCurrentLastMenu) uiManager->currentMenu = this;
    isOpenMenu = true;
}

void Manager::MenuManager::OnCloseEnd()
{
    isOpenMenu = false;
    EndTransition();
    SetEnabled(false);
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
