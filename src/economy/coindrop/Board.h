#pragma once

#include "engine/physics/BallWorld.h"

#include <optional>
#include <vector>

// The shape of the coin drop's board, in the pixels of its picture, y up. Every gap is wider than the coin.
namespace DropGame::board {

using engine::Vec2;

constexpr Vec2 size{900, 1200};
constexpr Vec2 center{0, 300};
constexpr float halfWidth = 400; // between the walls
constexpr float floor = -250;
constexpr float coinRadius = 34;
constexpr float pegRadius = 13;

constexpr int slotCount = 5;
constexpr Vec2 slotSize{2 * halfWidth / slotCount, 192};

std::vector<Vec2> Pegs();
Vec2 SlotCenter(int index);

} // namespace DropGame::board

namespace DropGame {

// One coin on its way down the board.
class Fall {
public:
    explicit Fall(engine::Vec2 start);

    void Step(float seconds);
    const engine::BallWorld& World() const { return world; }
    // The first slot that the coin has entered.
    std::optional<int> Slot() const { return slot; }

private:
    engine::BallWorld world;
    std::optional<int> slot;
};

} // namespace DropGame
