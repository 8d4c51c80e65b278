#pragma once

#include "engine/world/Camera.h"

namespace engine {

// A text in the world, centred on its node and always upright; one drawable a node. Its size is in the
// points of `Quad::PointsPerUnit`.
class WorldText : public Drawable {
public:
    Color color = Color::White();

    const std::string& Text() const { return text; }
    void SetText(std::string newText);
    void SetFormat(TextFormat newFormat);

    Placement Place() const;
    void Draw(DrawList& list) const override;

private:
    std::string text;
    TextFormat format{.font = Font::TitleBold, .size = 24, .align = TextAlign::Center};
    mutable std::shared_ptr<const TextBlock> block;
};

} // namespace engine
