#pragma once

#include "engine/input/Screen.h"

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

    // Until the window is closed or the game quits.
    void Run();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace engine
