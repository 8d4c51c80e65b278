/*
 * Lays out a text only when its placement is first needed and keeps the block until the text or
 * format changes; moving or scaling the node reuses it.
 */
#include "engine/world/WorldText.h"

#include "engine/input/Screen.h"
#include "engine/world/Quad.h"

#include <limits>

namespace engine {

void WorldText::SetText(std::string newText)
{
    if (text == newText) return;
    text = std::move(newText);
    block.reset();
}

void WorldText::SetFormat(TextFormat newFormat)
{
    format = newFormat;
    block.reset();
}

Placement WorldText::Place() const
{
    if (!block) block = LayOutText(text, format, std::numeric_limits<float>::infinity());
    const Pose pose = GetNode().WorldPose();
    return {Camera::WorldToWindow(pose.position), block->size,
            Vec2(pose.scale) * Camera::PixelsPerUnit() / Quad::PointsPerUnit};
}

void WorldText::Draw(DrawList& list) const
{
    // Has to come before the push, even for its side effect alone: `Place` fills `block`, which
    // the entry shares.
    const Placement place = Place();
    if (!text.empty()) list.push_back({Writing{block, color}, place, Color::White(), Screen::Bounds()});
}

} // namespace engine
