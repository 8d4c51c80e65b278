#include "story/library/StoryManager.h"

#include "engine/core/Geometry.h"
#include "state/model/Player.h"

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

void StoryManager::OnCreate()
{
    Instance = this;
    CreateReferences();
    currentMenu = storyMenu;
}

void StoryManager::OnStart()
{
    currentCity = cities.at(Player::Instance.CityID.Value());
    for (const auto& city : cities) city->interactable = city == currentCity;
}

void StoryManager::SetCity()
{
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
    const int nearest = std::max(0, std::min(cityIndex, int(cities.size()) - 1));
    return glm::distance(GetCityPosition(nearest), point) <= float(CityDistanceDelta);
}

void StoryManager::PressCityMenuButton()
{
    if (!handleTransitions->transitioning) handleTransitions->Open(*cityMenuManager);
}

} // namespace Tessavo::UI::Manager::Story
