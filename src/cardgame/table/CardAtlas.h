#pragma once

#include "engine/render/Sprite.h"

#include <map>
#include <string>

// The picture of a deck, and where each card lies in it.
class CardAtlas {
public:
    static constexpr int ATLAS_WIDTH = 2048, ATLAS_HEIGHT = 1024;
    static constexpr const char* backName = "back";

    // The selected deck's art. The packaged art stands in for a picture that is not loaded and for a
    // coordinate text that lacks a card.
    static CardAtlas OfSelectedDeck();

    // `uv` has a line "name = x y w h" a card, in pixels from the top left; other lines are ignored.
    CardAtlas(std::shared_ptr<const engine::Texture> texture, std::string_view uv);

    bool IsComplete() const;
    // Empty for an unknown name.
    engine::Sprite SpriteOf(const std::string& name) const;

private:
    std::shared_ptr<const engine::Texture> texture;
    std::map<std::string, engine::Rect> rectsSprite;
};
