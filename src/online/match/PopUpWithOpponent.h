#pragma once

#include "shell/menu/PopUp.h"

namespace ui {
class Image;
}

// Base of the pop-ups that show the other player's picture. Once that has loaded, the current match keeps it.
class PopUpWithOpponent : public PopUp {
protected:
    engine::Ref<ui::Image> imgFoe;

    void LoadOpponentPicture(const std::string& avatarName);

private:
    void OnLoadAvatarImage();
};
