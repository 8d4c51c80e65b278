#pragma once

#include "engine/ui/Kit.h"

namespace Tessavo::Temp {

// The row of one candidate for a match.
class OpponentItem : public engine::Component {
public:
    engine::Ref<ui::Image> avatarImage;
    engine::Ref<ui::Label> AInameLabel;

    void SetName(std::string name) { AInameLabel->SetText(std::move(name)); }
    void SetAvatar(engine::Sprite avatar) { avatarImage->sprite = std::move(avatar); }
};

} // namespace Tessavo::Temp
