#pragma once

#include "economy/coindrop/Board.h"
#include "engine/scene/Component.h"

namespace DropGame {

// The coin: moved by the controller until it is released, and by the physics from then on. It reports the
// first slot that it enters.
class CoinObject : public engine::Component {
public:
    void Release();
    void SetRewardIndex(int index);

private:
    void FixedUpdate() override;

    std::optional<Fall> fall;
    bool collisitonDetected = false;
};

} // namespace DropGame
