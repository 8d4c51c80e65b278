#pragma once

#include "engine/ui/Image.h"

// Fills the first active image at or below its node with one picture of the atlas that a `LoadAtlas` hands
// it.
class LoadSprFromAtlas : public engine::Component {
public:
    std::string nameSprite;
    engine::Ref<ui::Image> img;

    void Load(const std::string& spriteAtlas);

private:
    void OnDestroy() override;
};
