#pragma once

#include "driver/Driver.h"

// Playing cards through the driver.
namespace playing {

// The cards that a tap would throw now.
std::vector<std::string> PlayableCards(const Driver::Json& seen);

// Taps a card if one can be played, choosing well enough to win most games against the weaker opponents.
bool PlayCard(Driver& driver);

// Until the end panel is open.
void PlayGame(Driver& driver);

} // namespace playing
