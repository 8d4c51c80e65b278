#pragma once

// The sort orders of canvases, back to front. The world of the table lies between `Backdrop` and `Bars`.
// Within its layer a screen or pop-up comes to the front whenever it opens.
namespace layer {

constexpr int Depth = 1000; // of each layer

constexpr int Backdrop = -Depth;
constexpr int Bars = 0;
constexpr int Screens = 1 * Depth;
constexpr int PopUps = 2 * Depth;
constexpr int WaitOverlay = 3 * Depth;
constexpr int Notices = 4 * Depth;
constexpr int Presentation = 5 * Depth;

} // namespace layer
