/*
 * Places the markers of a story map and keeps the player's picture up to date. OnStart runs Init,
 * which makes the cities before the player's marker, because an override of the second step may
 * look up the current city in the list that the first one fills.
 */
#include "story/library/MapManager.h"

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "state/model/Player.h"
#include "state/model/Resource.h"

namespace Tessavo::UI::Manager::Story {
namespace {

constexpr float playerLift = 20;

} // namespace

using Game::Player;

void AvatarManager::OnStart()
{
    SetAvatar(Player::Instance.Avatar.Value());
    Player::Instance.Avatar.Event.Add(this, &AvatarManager::SetAvatar);
}

void AvatarManager::SetAvatar(const std::string& name)
{
    Avatar->sprite = Game::Utils::Resource::GetBasicAvatar(name);
}

void MapWalker::TransformPlayer(engine::Vec3 point)
{
    // A marker 48 high with a shift of 100 goes 148 above the point. The scrolling comes second,
    // as it aims at the marker's new place.
    player->GetNode().SetPosition(point + engine::Vec3(ShiftPlayerX, player->Size().y + ShiftPlayerY, 0));
    MoveMapToPlayer();
}

MapManager::MapManager(std::vector<engine::Vec3> pathPoints, std::vector<engine::Vec3> citiesPoints)
    : PathPoints(std::move(pathPoints)), CitiesPoints(std::move(citiesPoints))
{
    ShiftPlayerY = playerLift;
}

void MapManager::OnStart()
{
    Init();
    Player::Instance.CityID.Event.Add(this, &MapManager::CityListeners);
}

void MapManager::Init()
{
    CreateCities();
    CreateAvatar();
    ChangeCity(true);
}

void MapManager::CreateCities()
{
    for (const engine::Vec3& point : CitiesPoints) {
        engine::Node& city = GetNode().Instantiate(CityTemplate, "city");
        ui::Piece(city.Get<ui::Box>()).Anchor(ui::anchor::Center, point);
        cities.push_back(city.Get<CityManager>());
    }
}

void MapManager::CreateAvatar()
{
    player = GetNode().Instantiate(PlayerTemplate, "player").Get<ui::Box>();
}

void MapManager::ChangeCity(bool ignore)
{
    // Neither the first call from Init nor a change to city 0 counts as a move.
    if (!ignore && Player::Instance.CityID.Value() != 0) isMoving = true;
}

CityManager& MapManager::GetCurrentCity() const
{
    // Throws when the ID has no marker, which is also the case before CreateCities has run.
    return *cities.at(Player::Instance.CityID.Value());
}

} // namespace Tessavo::UI::Manager::Story
