#pragma once

#include "engine/scene/Component.h"

#include <string>

// As it starts, hands an atlas to every `LoadSprFromAtlas` below it. An atlas is a folder of packaged
// pictures; each is loaded when it is asked for and freed with its last sprite.
class LoadAtlas : public engine::Component {
public:
    std::string pathAtlas;
    std::string nameSprAtlas;
    std::string spriteAtlas; // the folder, while the atlas is loaded

    void Unload() { spriteAtlas.clear(); }

private:
    void OnStart() override;
};
