/*
 * Fills the end panel with the score, chooses which buttons it offers, and hides the opponent's
 * bar while the panel is open. scoreData must be set before UpdatePointsPage, which passes it on
 * to the page.
 */
#include "cardgame/ui/EndGameMenu.h"

#include "cardgame/match/GameManagerBriscola.h"
#include "online/chat/ChatMenuTable.h"
#include "shell/UI_Manager.h"
#include "shell/menu/ManagerTransitionsMenu.h"
#include "state/Globals.h"

using Velmora::GameMod;

void EndGameMenu::OnEnable()
{
    // Undoes any disabling left over from the last time the panel was shown.
    btContinue->interactable = btChallenge->interactable = btExitMulti->interactable = true;
}

void EndGameMenu::UpdatePointsPage(PointsPage::TYPE_PAGE typePage, bool isLost)
{
    pointsPage->SetPointsPage(scoreData, isLost);
    ChatMenuTable& chat = *uiManager->chatMenuTable;
    if (chat.isOpen) chat.PressBtCloseChat();
    chat.Go_ButtonOnTable->SetActive(false);

    // Only the loser of a finished online game gets the revenge and exit pair; everyone else gets
    // the single continue button.
    const bool offersRevenge = Globals::CURRENT_GAME_MOD == GameMod::Multiplayer &&
                               typePage == PointsPage::TYPE_PAGE::END_GAME && isLost;
    btContinue->SetActive(!offersRevenge);
    containerButtonsMulti->SetActive(offersRevenge);
    btChallenge->interactable = GameManagerBriscola::instance->CanRematch();
}

void EndGameMenu::CloseMenu()
{
    uiManager->handleTransitions->Close(*this);
}

void EndGameMenu::OnOpenEnd()
{
    Menu::OnOpenEnd();
    containerTopUI->SetActive(false);
}

void EndGameMenu::OnCloseStart()
{
    Menu::OnCloseStart();
    // A single game has no use for the bar, so there it stays hidden after closing too.
    containerTopUI->SetActive(Globals::CURRENT_GAME_MOD != GameMod::Single);
}
