#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tessavo::UI::Manager::General {

// A header that follows the typed player model: name, avatar, level and experience.
class HeaderManager : public engine::Component {
public:
    engine::Ref<ui::Image> PlayerAvatar, XPBar;
    engine::Ref<ui::Label> PlayerName, PlayerLevel;
    engine::Ref<ui::Label> PlayerCoin, PlayerGem; // left to the template

private:
    void OnStart() override;
    void ShowName(const std::string& name);
    void ShowAvatar(const std::string& name);
    void ShowExperience(int xp);
};

} // namespace Tessavo::UI::Manager::General
