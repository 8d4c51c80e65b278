#pragma once

#include "shell/view/Scaffold.h"

// What several of the main screens are made of, beyond the kit.
namespace view {

constexpr float readableWidth = 520;

// A small brass heading between two rules.
Box SectionTitle(ui::Parent parent, std::string name, std::string_view key);

// The buttons "previous" and "next" at the two sides of `parent`, which turn `carousel`.
void CarouselArrows(ui::Parent parent, ui::Carousel& carousel);

// A brass disc with a tick, hidden; whatever is chosen wears it on its top right corner.
Box ChosenMark(ui::Parent parent, float size, float overhang);

// A star over the foot of an avatar's ring; gives the label for the level.
ui::Piece<ui::Label> LevelBadge(ui::Parent ring, float size);

} // namespace view
