#pragma once

#include "engine/render/Surface.h"
#include "engine/scene/Node.h"

namespace engine {
class WorldText;
}

// A number on a small plate on the table: a side's points, or the cards left in the deck.
class CPoints : public engine::Component {
public:
    static CPoints& Create(engine::Node& node, const engine::Surface& plate, engine::Color textColor);

    void SetPoint(int point);
    int GetPoint() const;

private:
    engine::Ref<engine::WorldText> text;
};
