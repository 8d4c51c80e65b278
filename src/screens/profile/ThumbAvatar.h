#pragma once

#include "engine/scene/Component.h"
#include "state/payloads/RowPayloads.h"

namespace ui {
class Box;
class Image;
} // namespace ui

// One picture of the avatar chooser.
class ThumbAvatar : public engine::Component {
public:
    engine::Ref<ui::Image> imageAvatar;
    engine::Ref<ui::Button> button;
    engine::Ref<engine::Node> GO_Selected;
    std::string shortCode; // the avatar's name
    bool destroy = true;   // it goes when it is hidden

    static ThumbAvatar& Build(const engine::Ref<ui::Box>& parent);

    void Initialize(const DataThumbAvatar& data);

private:
    void OnDisable() override;
};
