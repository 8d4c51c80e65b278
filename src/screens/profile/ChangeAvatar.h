#pragma once

#include "engine/scene/Component.h"

namespace ui {
class Image;
}

// Keeps an image on the player's saved avatar, also while the profile is open over its screen.
class ChangeAvatar : public engine::Component {
public:
    engine::Ref<ui::Image> imgAvatar;

    void OnChangeAvatarImage();

private:
    void OnEnable() override;
    void OnDisable() override;
};
