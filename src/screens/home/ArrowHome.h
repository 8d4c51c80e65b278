#pragma once

#include "engine/scene/Animator.h"

namespace ui {
class Box;
class Carousel;
} // namespace ui

// The hand that shows an idle player that home's carousel can be swiped.
class ArrowHome : public engine::Component {
public:
    engine::Ref<ui::Carousel> carousel;
    engine::Ref<engine::Animator> animator;

    // Hidden, over all of `parent`.
    static ArrowHome& Build(const engine::Ref<ui::Box>& parent, ui::Carousel& carousel);

    void PlayAnim() { animator->Play("arrowHome"); }
    void OnStartDrag();

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<ui::Box> hand;
};
