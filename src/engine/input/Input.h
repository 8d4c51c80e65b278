#pragma once

#include "engine/core/Current.h"
#include "engine/core/Geometry.h"

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, PageUp, PageDown };

struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    Vec2 position{};       // window pixels from the top left
    bool onWidget = false; // the finger went down on something of a canvas that takes touches
};

struct Wheel {
    Vec2 position{};
    Vec2 notches{}; // positive y scrolls towards the top, positive x towards the right
};

// What the player does. The window or the driver pushes it; frames take it in order, at most one start or
// end of a touch each, so that even the quickest click is seen as both.
class Input : public Current<Input> {
public:
    // A text is what was typed or pasted.
    using Action = std::variant<Touch, Wheel, Key, std::string>;

    static void Push(Action action);

    // The touch of this frame, if the finger did anything.
    static const std::optional<Touch>& CurrentTouch() { return Get().touch; }

    // Whether `key` went down in this frame and no text field took it.
    static bool WasPressed(Key key);

    static bool HasPending() { return !Get().pending.empty(); }

private:
    friend class Engine;

    // Forgets the previous frame and returns the actions of this one.
    std::vector<Action> TakeFrame();

    std::deque<Action> pending;
    std::optional<Touch> touch;
    std::vector<Key> keys;
};

} // namespace engine
