#pragma once

#include "engine/ui/Kit.h"
#include "shell/library/Adapters.h"

#include <string>

namespace Tessavo::UI::Manager::Story {

// One opponent's row in the library's city menu.
class CityMenuItem : public engine::Component {
public:
    engine::Ref<ui::Box> panel, avatarContainer, defeatedIcon;
    engine::Ref<ui::Image> avatarImage;
    engine::Ref<ui::Label> AInameLabel;
    bool isBoss = false, defeated = false;

    void SetAvatar(engine::Sprite avatar) { avatarImage->sprite = std::move(avatar); }
    void SetName(std::string name) { AInameLabel->SetText(std::move(name)); }
    void setDefeated(bool value);
    void setIsBoss(bool value);
    void UpdateUi();
};

// The library's list of a city's opponents; a row starts a match of the sibling card game.
class CityMenuManager : public MenuManager {
public:
    // `row` holds a `CityMenuItem` and a button.
    void InitItem(engine::Node& row, const std::string& name, const engine::Sprite& avatar, bool isDefeated,
                  bool isBoss);
    static std::string GetRandomName();
    static engine::Sprite GetRandomImage();
};

} // namespace Tessavo::UI::Manager::Story
