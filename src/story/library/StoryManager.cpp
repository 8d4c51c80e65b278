/*
 * Runs the root of the story scene: it publishes itself, finds its two screens, then opens the map
 * and leaves only the current city's button pressable. The map fills `cities` from outside through
 * Instance, in the order of the city IDs, so an ID serves as the index.
 */
#include "story/library/StoryManager.h"

#include "engine/core/Geometry.h"
#include "state/model/Player.h"
#include "story/library/CityMenuManager.h"

#include <algorithm>

namespace Tessavo::UI::Manager::Story {
namespace {

constexpr float playerLift = 100;

} // namespace

using Game::Player;

StoryManager::StoryManager()
{
    ShiftPlayerY = playerLift;
}

// The two screens are built inside the manager's node before it.
void StoryManager::OnCreate()
{
    Instance = this;
    CreateReferences();
    storyMenu = GetNode().GetInChildren<StoryMenu>(true);
    cityMenuManager = GetNode().GetInChildren<CityMenuManager>(true);
    currentMenu = storyMenu;
}

void StoryManager::OnStart()
{
    if (storyMenu) handleTransitions->Open(*storyMenu);
    const int city = Player::Instance.CityID.Value();
    // An ID outside the list leaves currentCity and the buttons as they were.
    if (city < 0 || city >= int(cities.size())) return;
    currentCity = cities[city];
    for (const auto& button : cities) button->interactable = button == currentCity;
}

void StoryManager::SetCity()
{
    // With five cities, 3 leads to 4, and 4 leads back to 0.
    const int next = Player::Instance.CityID.Value() + 1;
    Player::Instance.CityID.SetValue(next < int(cities.size()) ? next : 0);
}

engine::Vec3 StoryManager::GetCityCenterPosition(int cityIndex) const
{
    const ui::Button& city = *cities.at(cityIndex);
    return {(ui::anchor::Center - city.GetLayout().pivot) * city.Size(), 0};
}

bool StoryManager::IsAtCity(int cityIndex, engine::Vec3 point) const
{
    // Of five cities, index -1 counts as 0 and 7 as 4. An empty list gives 0, on which
    // GetCityPosition throws.
    const int nearest = std::max(0, std::min(cityIndex, int(cities.size()) - 1));
    return glm::distance(GetCityPosition(nearest), point) <= float(CityDistanceDelta);
}

void StoryManager::PressCityMenuButton()
{
    // A press during a transition is dropped, so that two screen changes don't overlap.
    if (!handleTransitions->transitioning) handleTransitions->Open(*cityMenuManager);
}

} // namespace Tessavo::UI::Manager::Story
