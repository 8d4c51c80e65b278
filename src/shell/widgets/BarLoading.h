#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

// The bar of the presentation screen. It fills by the clock, and takes its node with it when it is full.
class BarLoading : public engine::Component {
public:
    engine::Ref<ui::Slider> sliderLoading;
    engine::Ref<ui::Label> textPerc;
    float SPEED_ANIM_NORMAL = 0.5f; // bar lengths a second
    float SPEED_ANIM_BOOST = 2;
    float progress = 0;

    void StartAnim();
    void SetBoostAnim() { speedAnim = SPEED_ANIM_BOOST; }

private:
    void OnStart() override { StartAnim(); }
    void Update() override;
    void Show(float fill);

    bool doAnim = false;
    float t = 0;
    float speedAnim = 0;
};
