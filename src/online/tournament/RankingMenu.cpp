/*
 * Empties a ranking list and reports when there is none to show.
 */
#include "online/tournament/RankingMenu.h"

#include "engine/ui/ScrollView.h"
#include "shell/UI_Manager.h"
#include "shell/widgets/NavigationBar.h"

void RankingMenu::ClearList()
{
    contentList->ScrollToTop();
    contentList->Content()->GetNode().DestroyChildren();
}

void RankingMenu::ReportNoRanking()
{
    static constexpr const char* idPopUp = "errorPopUpLeader";
    auto dialog = DataPopUpGeneral::Attention("ERROR_LEADERBOARDS", engine::Bind(this, [this] {
                                                  // The menu may have been closed while the dialog was
                                                  // up; going back then would leave another screen.
                                                  if (isOpenMenu) navigationBar->PressBtBack();
                                                  uiManager->ClosePopUp(idPopUp);
                                              }));
    dialog.showCloseButton = false;
    CreatePopUpGeneric(std::move(dialog), idPopUp);
}
