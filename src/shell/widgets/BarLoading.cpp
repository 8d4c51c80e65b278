/*
 * Fills the bar by elapsed time, not by real loading progress, then fades its box and destroys the
 * node. At 0.5 lengths a second that takes two seconds, at the boosted 2 half a second.
 */
#include "shell/widgets/BarLoading.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

// Resets the speed, so a boost set before this call, which `OnStart` also makes, is lost.
void BarLoading::StartAnim()
{
    doAnim = true;
    speedAnim = SPEED_ANIM_NORMAL;
}

void BarLoading::Update()
{
    constexpr float lingerTime = 0.08f;
    if (!doAnim) return;

    progress = std::clamp(t, 0.f, 1.f);
    Show(progress);
    t += speedAnim * engine::Time::Delta();
    if (t < 1) return;

    t = 0;
    doAnim = false;
    Show(1);
    GetNode().DestroyAfter(lingerTime);
    if (const engine::Ref<ui::Box> box = GetNode().Get<ui::Box>())
        Animate({.duration = lingerTime}, [box](float gone) { box->alpha = 1 - gone; });
}

void BarLoading::Show(float fill)
{
    sliderLoading->SetValue(fill);
    textPerc->SetText(std::to_string(std::lrint(fill * 100)) + "%");
}
