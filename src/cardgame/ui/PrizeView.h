#pragma once

#include "engine/ui/Kit.h"

// The pieces that the end panel and the pop-ups after it share.
namespace view {

// A red ribbon; returns the label on it.
ui::Piece<ui::Label> Ribbon(ui::Parent column, std::string text = {});

// A glow with a burst of sparks, in the middle of which a prize is put.
ui::Piece<ui::Box> Spotlight(ui::Parent column, float size);

// One reward of a row: its picture over the amount, which is returned.
ui::Piece<ui::Label> RewardTile(ui::Parent row, std::string_view picture);

// A row with a plain button and a main one. It starts hidden.
struct ButtonPair {
    ui::Piece<ui::Box> row;
    ui::Piece<ui::Button> plain, main;
};
ButtonPair Buttons(ui::Parent column, std::string plainName, std::string_view plainKey, std::string mainName,
                   std::string_view mainKey);

} // namespace view
