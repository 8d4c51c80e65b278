/*
 * Sets up the table's screens and templates, starts the match of the current mode and opens
 * pop-ups on request. Creation publishes the shared instance and starts listening for the
 * authentication phase; a success ends that listening and goes on to the store, the version check
 * and RTT. The start instantiates the match template found for the mode, so the templates have to
 * be registered before it runs.
 */
#include "cardgame/UI_ManagerTable.h"

#include "cardgame/match/GameManagerBriscolaSingle.h"
#include "cardgame/table/CCardInput.h"
#include "cardgame/ui/EndGameMenu.h"
#include "cardgame/ui/PopUpLevelUp.h"
#include "cardgame/ui/PopUpWin.h"
#include "cardgame/ui/TableBottomUI.h"
#include "cardgame/ui/TableTopUI.h"
#include "economy/store/StoreCatalog.h"
#include "online/BrainCloudServicesMulti.h"
#include "online/chat/ChatMenuTable.h"
#include "state/Globals.h"
#include "state/payloads/MatchPayloads.h"
#include "state/payloads/OnlinePayloads.h"

using engine::Scenes;
using Velmora::GameMod;

void UI_ManagerTable::AddTableScreens()
{
    // A mode without an entry in this map starts no match, since OnStart skips it without an
    // error.
    matchTemplates[GameMod::Single] = &GameManagerBriscola::BuildMatch<GameManagerBriscolaSingle>;
    PrefabPopUpWin = &PopUpWin::Build;
    PrefabPopUpLevelUp = &PopUpLevelUp::Build;
    // Both bars come first because the chat button goes into the bottom bar and the end panel
    // takes the top bar's container.
    tableBottomUI = Scenes::Instantiate(&TableBottomUI::Build, "bottomBar").Get<TableBottomUI>();
    tableTopUI = Scenes::Instantiate(&TableTopUI::Build, "topBar").Get<TableTopUI>();
    AddScreen(chatMenuTable, GO_ChatMenuTable);
    chatMenuTable->AddButtonTo(tableBottomUI->accessories);
    AddScreen(endGameMenu, GO_EndGameMenu);
    endGameMenu->containerTopUI = tableTopUI->container;
}

void UI_ManagerTable::OnCreate()
{
    instance = this;
    UI_Manager::OnCreate();
    AddListenerAuthPhase();
}

void UI_ManagerTable::OnStart()
{
    // The flag is static, so a value left by an earlier table would otherwise carry over.
    CCardInput::ChatIsOpen = false;
    if (const auto match = matchTemplates.find(Globals::CURRENT_GAME_MOD); match != matchTemplates.end())
        Scenes::Instantiate(match->second, "match");
    if (GO_ChatMenuTable && Globals::CURRENT_GAME_MOD != GameMod::Multiplayer)
        GO_ChatMenuTable->SetActive(false);
}

void UI_ManagerTable::SuccesAuthentication(const std::string& responseData, bool firstAttempt)
{
    UI_Manager::SuccesAuthentication(responseData, firstAttempt);
    RemoveListenerAuthPhase();
    StoreCatalog::Initialize();
    CheckVersion();
    if (!BrainCloudServicesMulti::IsRTT_Ready()) BrainCloudServicesMulti::instance->EnableRTT();
}

void UI_ManagerTable::CreatePopUpWin(const DataPopUpWin& data, std::string idPopUp)
{
    InstantiateMenu(PrefabPopUpWin, std::move(idPopUp), data);
}

void UI_ManagerTable::CreatePopUpLevelUp(const DataPopUpLevelUp& data, std::string idPopUp)
{
    InstantiateMenu(PrefabPopUpLevelUp, std::move(idPopUp), data);
}

void UI_ManagerTable::CreatePopUpWaitingChallenge(std::string idPopUp)
{
    // AddTableScreens does not set this template, so it has to be assigned separately before the
    // call.
    InstantiateMenu(PrefabPopWaitingChallenge, std::move(idPopUp));
}

void UI_ManagerTable::CreatePopUpOfflineMulti(const DataPopUpOfflineMulti& data, std::string idPopUp)
{
    InstantiateMenu(PrefabPopUpOfflineMulti, std::move(idPopUp), data);
}
