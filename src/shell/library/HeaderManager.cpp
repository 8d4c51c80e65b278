/*
 * Keeps a header in step with the global player model: OnStart fills it once from the current
 * values, then adds one handler for each change event.
 */
#include "shell/library/HeaderManager.h"

#include "state/model/Player.h"
#include "state/model/Resource.h"

namespace Tessavo::UI::Manager::General {

void HeaderManager::OnStart()
{
    Game::Player& player = Game::Player::Instance;
    ShowName(player.Name.Value());
    ShowAvatar(player.Avatar.Value());
    ShowExperience(player.EXP.XP());
    player.Name.Event.Add(this, &HeaderManager::ShowName);
    player.Avatar.Event.Add(this, &HeaderManager::ShowAvatar);
    player.EXP.Event.Add(this, &HeaderManager::ShowExperience);
}

void HeaderManager::ShowName(const std::string& name)
{
    PlayerName->SetText(name);
}

void HeaderManager::ShowAvatar(const std::string& name)
{
    PlayerAvatar->sprite = Game::Utils::Resource::GetBasicAvatar(name);
}

// The event's number is ignored, since level and percentage are read from the player; the
// parameter only fits the event's signature.
void HeaderManager::ShowExperience(int)
{
    const auto& experience = Game::Player::Instance.EXP;
    PlayerLevel->SetText(std::to_string(experience.Level));
    // Turns the percentage into the fraction that the bar takes.
    XPBar->fillAmount = experience.Percent / 100;
}

} // namespace Tessavo::UI::Manager::General
