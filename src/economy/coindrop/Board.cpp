/*
 * Lays out the coin drop's pegs and slots and simulates one coin falling among them. Fall builds
 * its physics world once from that layout; each Step then advances the world and looks for a slot
 * until one is found.
 */
#include "economy/coindrop/Board.h"

#include "engine/core/Random.h"

#include <array>

namespace DropGame {

using engine::Vec2;

namespace {

constexpr float gravity = 1500;
constexpr float bounciness = 0.42f;
constexpr float restingSpeed = 12;
constexpr float nudgeSpeed = 60;
constexpr float ceiling = 2000;
constexpr std::array<std::string_view, board::slotCount> slotTags{"Slot01", "Slot02", "Slot03", "Slot04",
                                                                  "Slot05"};

} // namespace

// Pegs stand 800 / 6 = 133.3 apart. Even rows hold five, from x = -266.7 to 266.7; odd rows move
// half a gap and hold four, from -200 to 200, plus the two in the walls. The rows run from y = 640
// down to 65.
std::vector<Vec2> board::Pegs()
{
    constexpr int rows = 6;
    constexpr int columns = 6;
    constexpr float topRow = 640, rowGap = 115;
    constexpr float spacing = 2 * halfWidth / columns;

    std::vector<Vec2> pegs;
    for (int row = 0; row < rows; ++row) {
        const float y = topRow - rowGap * float(row);
        const bool shifted = row % 2;
        for (int column = 1; column < columns - shifted; ++column)
            pegs.emplace_back(-halfWidth + spacing * (float(column) + (shifted ? 0.5f : 0)), y);
        // A shifted row's outer pegs would wedge the coin against the wall, so they sit in it.
        if (shifted) pegs.insert(pegs.end(), {{-halfWidth, y}, {halfWidth, y}});
    }
    // Caps each inner divider with a peg: for i = 1 the slot's centre (-160, -154) moves by (-80,
    // 96) to (-240, -58), the divider's top.
    for (int i = 1; i < slotCount; ++i) pegs.push_back(SlotCenter(i) + Vec2(-0.5f, 0.5f) * slotSize);
    return pegs;
}

Vec2 board::SlotCenter(int index)
{
    return Vec2(-halfWidth, floor) + slotSize * Vec2(float(index) + 0.5f, 0.5f);
}

Fall::Fall(Vec2 start) : world(start, board::coinRadius, gravity, bounciness)
{
    using namespace board;
    for (const Vec2 peg : Pegs()) world.AddCircle(peg, pegRadius);
    world.AddWall({-halfWidth, board::floor}, {halfWidth, board::floor});
    for (int i = 0; i <= slotCount; ++i) {
        const float x = -halfWidth + slotSize.x * float(i);
        world.AddWall({x, board::floor}, {x, i == 0 || i == slotCount ? ceiling : board::floor + slotSize.y});
    }
    // Deep in each slot, where a coin can no longer change its mind.
    for (int i = 0; i < slotCount; ++i)
        world.AddTrigger(std::string(slotTags[i]), SlotCenter(i) - Vec2(0, slotSize.y / 4), slotSize / 2.f);
}

void Fall::Step(float seconds)
{
    world.Step(seconds);
    // The world keeps moving after the first slot, so the coin can settle while the answer stays
    // fixed.
    if (slot) return;
    const auto tag = std::ranges::find(slotTags, world.TouchedTag());
    // The tag's place in the array is the slot's index, so "Slot03" gives 2.
    if (tag != slotTags.end())
        slot = int(tag - slotTags.begin());
    else if (glm::length(world.Velocity()) < restingSpeed) // balanced on a peg
        world.SetVelocity({engine::Random::Below(0, 2) ? nudgeSpeed : -nudgeSpeed, 0});
}

} // namespace DropGame
