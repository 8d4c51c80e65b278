/*
 * Queues the player's actions and hands them out frame by frame through TakeFrame, which also
 * clears the last frame's touch and keys.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::Push(Action action)
{
    Get().pending.push_back(std::move(action));
}

bool Input::WasPressed(Key key)
{
    return std::ranges::count(Get().keys, key) > 0;
}

std::vector<Input::Action> Input::TakeFrame()
{
    touch.reset();
    keys.clear();
    std::vector<Action> actions;
    while (!pending.empty()) {
        actions.push_back(std::move(pending.front()));
        pending.pop_front();
        const Touch* taken = std::get_if<Touch>(&actions.back());
        // Moves pass on together, but a start or an end closes the frame: Began, Moved, Ended
        // takes two frames.
        if (taken && taken->phase != Touch::Phase::Moved) break;
    }
    return actions;
}

} // namespace engine
