#pragma once

#include "engine/input/Screen.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// The desktop window and the loop that feeds the engine from it: the mouse is the finger, Escape is the
// back key, and minimising is losing the focus.
class Window {
public:
    // Without a size, a portrait window that fits the display. Throws when there is no display.
    Window(const std::string& title, std::optional<glm::ivec2> size);
    ~Window();

    glm::ivec2 PixelSize() const;
    void SetIcon(std::string_view resourcePath);

    // What one turn of the loop took, for a bench to watch. A turn that slept counts from its waking.
    struct Frame {
        double logicSeconds = 0; // the engine's step and the draw list
        double wholeSeconds = 0; // and drawing and presenting, when something changed
        bool drew = false;
    };
    using Watch = std::function<void(const Frame&)>;

    // Until the window is closed or the game quits. `watch` is called after each turn, before the loop
    // sleeps.
    void Run(const Watch& watch = {});

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace engine
