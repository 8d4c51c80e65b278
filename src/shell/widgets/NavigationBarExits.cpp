#include "shell/LangTranslate.h"
#include "shell/UI_Manager.h"
#include "shell/widgets/NavigationBar.h"
#include "state/ConstantsApp.h"
#include "state/Globals.h"

using Velmora::GameMod;

namespace {

constexpr const char* exitDialog = "popExitTable";

void LeaveFor(const char* scene)
{
    engine::Scenes::Load(scene);
}

} // namespace

void NavigationBar::ExitFromTable()
{
    const bool inStory = Globals::CURRENT_GAME_MOD == GameMod::StoryMode;
    const auto exit =
        inStory ? &NavigationBar::ExitFromTableStory : &NavigationBar::ActionYesConfirmExitTable;
    DataPopUpGeneral question(Tr("POP_UP_CONFIRM_EXIT_TABLE"), Tr("YES"), Tr("NO"), engine::Bind(this, exit),
                              nullptr);
    uiRoot->CreatePopUpGeneric(std::move(question), exitDialog);
}

void NavigationBar::ActionYesConfirmExitTable()
{
    uiRoot->ClosePopUp(exitDialog);
    LeaveFor(ConstantsApp::MAIN_MENU_SCENE);
}

void NavigationBar::ExitFromTableStory()
{
    uiRoot->ClosePopUp(exitDialog);
    LeaveFor(ConstantsApp::MAIN_MENU_SCENE);
}

void NavigationBar::ExitFromStoryMode()
{
    UI_Manager::ENABLE_BACK_DEVICE = true;
    Globals::CURRENT_GAME_MOD = GameMod::StoryMode;
    LeaveFor(ConstantsApp::MAIN_MENU_SCENE);
}
