#pragma once

#include "engine/ui/Kit.h"
#include "shell/library/Adapters.h"
#include "story/library/MapManager.h"

#include <vector>

namespace Tessavo::UI::Manager::Story {

// The screen that shows the library's map.
class StoryMenu : public MenuManager {};

// The root of the library's story scene: only the player's current city can be pressed.
class StoryManager : public RootManager, public MapWalker {
public:
    static inline Ref<StoryManager> Instance;

    Ref<MenuManager> cityMenuManager;
    Ref<StoryMenu> storyMenu;
    std::vector<Ref<ui::Button>> cities;
    Ref<ui::Button> currentCity;
    int CityDistanceDelta = 20;

    StoryManager();

    // A scene of the library's story, on Italy's picture: its two screens, and a loader that leads back.
    static void BuildScene(engine::Node& root);

    // On to the next city, and from the last back to the first.
    void SetCity();
    engine::Vec3 GetCityCenterPosition(int cityIndex) const;
    engine::Vec3 GetCityPosition(int cityIndex) const { return cities.at(cityIndex)->GetNode().Position(); }
    bool IsAtCity(int cityIndex, engine::Vec3 point) const;
    void PressCityMenuButton();
    void CloseCityMenu() { handleTransitions->Close(*cityMenuManager); }

private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace Tessavo::UI::Manager::Story
