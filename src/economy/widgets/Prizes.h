#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/Kit.h"
#include "engine/ui/Particles.h"

// What the wheel, the coin drop and the daily reward share: how a prize looks and sounds.
namespace prizes {

constexpr const char* winSound = "Audio/WheelWin";

// Of "coins", "gems" or "hearts"; a star for anything else.
engine::Sprite PictureOf(std::string_view currency);
void PlaySound(const std::string& path, const engine::Ref<engine::AudioSource>& source, float delay = 0);

// Throws pictures up from the middle of `parent`, once its emission starts.
ui::Piece<ui::Particles> Fountain(ui::Parent parent, std::string_view currency);
// A square or a board of fixed size, which is scaled to the room that is left in the column `parent`.
ui::Piece<ui::Box> FittedStage(ui::Parent parent, ui::Vec2 size);

// "You win" with the prize on a burst of light, over the middle of the window. It starts hidden.
struct Panel {
    engine::Ref<ui::Box> root;
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Label> amount;

    static Panel Build(ui::Parent whole);
    void Fill(std::string_view currency, int value) const;
};

} // namespace prizes
