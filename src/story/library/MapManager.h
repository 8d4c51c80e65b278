#pragma once

#include "engine/ui/Kit.h"

#include <string>
#include <vector>

// The library's plain story map. None of the game's scenes holds it.
namespace Tessavo::UI::Manager::Story {

// Shows the player's avatar, and follows its changes.
class AvatarManager : public engine::Component {
public:
    engine::Ref<ui::Image> Avatar;

    void SetAvatar(const std::string& name);

private:
    void OnStart() override;
};

// One city's marker.
class CityManager : public engine::Component {
public:
    engine::Ref<ui::Box> Lock;
    bool unlocked = false;

    void SetUnlocked(bool value) { unlocked = value; }
    void UpdateUi() { Lock->SetActive(!unlocked); }
};

// A player's marker on a scrolling map that follows it.
struct MapWalker {
    engine::Ref<ui::ScrollView> scrollRect;
    engine::Ref<ui::Box> player;
    float ShiftPlayerX = 0, ShiftPlayerY = 0;
    bool isMoving = false;

    // Stands the marker above a point of the window.
    void TransformPlayer(engine::Vec3 point);
    void MoveMapToPlayer() { scrollRect->ScrollTo(*player); }
};

// Makes the markers of the cities and of the player on its own node.
class MapManager : public engine::Component, public MapWalker {
public:
    engine::Template PlayerTemplate, CityTemplate;
    const std::vector<engine::Vec3> PathPoints, CitiesPoints;
    std::vector<engine::Ref<CityManager>> cities;

    MapManager(std::vector<engine::Vec3> pathPoints, std::vector<engine::Vec3> citiesPoints);

    void Init();
    void ChangeCity(bool ignore);
    CityManager& GetCurrentCity() const;
    engine::Vec3 GetCurrentCityPosition() const { return GetCurrentCity().GetNode().Position(); }

protected:
    virtual void CreateCities();
    virtual void CreateAvatar();

private:
    void OnStart() override;
    void CityListeners(int) { ChangeCity(false); }
};

} // namespace Tessavo::UI::Manager::Story
