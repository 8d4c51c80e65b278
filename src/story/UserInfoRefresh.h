#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>

// Fetches the player's data behind the wait overlay, as every road to the map and to the wheel after a match
// does first. Exactly one of the two outcomes follows, once the overlay is closing.
class UserInfoRefresh : public engine::Component {
public:
    using Outcome = std::function<void()>;

    // Does nothing while the same node is still waiting for an earlier one.
    static void Run(engine::Node& owner, Outcome onSuccess, Outcome onFail);

private:
    void Succeeded(const std::string&) { End(onSuccess); }
    void Failed(int, const std::string&) { End(onFail); }
    void End(Outcome outcome);

    Outcome onSuccess, onFail;
    bool waiting = false;
};
