#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

// One of the rating pop-up's five stars.
class StarVoting : public engine::Component {
public:
    engine::Ref<ui::Image> starButton;
    engine::Sprite starOn, starOff;

    void FillStar() { starButton->sprite = starOn; }
    void UnfillStar() { starButton->sprite = starOff; }
};
