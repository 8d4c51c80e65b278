/*
 * Sets up the table's manager: it publishes the instance, listens for the login and, in the online
 * and story forms, shows the opponent in the header. The listening ends with the first successful
 * login.
 */
#include "shell/library/ScopaManager.h"

#include "shell/library/SceneHelper.h"
#include "state/model/Player.h"

namespace Tessavo::UI::Manager::Scopa {

void ScopaManager::OnCreate()
{
    Instance = this;
    CreateReferences();
    AddListenerAuthPhase();

    const auto& scenes = Helper::SceneHelper::Instance();
    // The form is the one LoadScene stored, so it must be set before this scene is created.
    if (!scenes.IsScopaMulti() && !scenes.IsScopaStory()) return;
    HeaderCanvas->SetActive(true);
    if (const auto& opponent = Game::Player::Instance.CurrentOpponent) {
        Avatar->sprite = opponent->Avatar;
        OpponentName->SetText(opponent->Name);
    }
}

void ScopaManager::SuccesAuthentication(const std::string& responseData, bool firstAttempt)
{
    RootManager::SuccesAuthentication(responseData, firstAttempt);
    RemoveListenerAuthPhase();
}

} // namespace Tessavo::UI::Manager::Scopa
