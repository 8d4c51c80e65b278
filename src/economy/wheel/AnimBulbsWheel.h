#pragma once

#include "engine/ui/Image.h"

// One light on the wheel's rim: it comes on at once and fades out.
class BulbWheel : public engine::Component {
public:
    explicit BulbWheel(engine::Ref<ui::Image> img) : img(img) { img->alpha = 0; }

    void On(float timeForOff)
    {
        StopAllRoutines();
        img->alpha = 1;
        Invoke(&BulbWheel::Off, timeForOff);
    }

    void Off()
    {
        Animate({.duration = fadeTime}, [this](float t) { img->alpha = 1 - t; });
    }

private:
    static constexpr float fadeTime = 0.4f;

    engine::Ref<ui::Image> img;
};

// Runs a trail of light around the rim.
class AnimBulbsWheel : public engine::Component {
public:
    std::vector<engine::Ref<BulbWheel>> arrayBulbs;

private:
    static constexpr float firstDelay = 0.1f;
    static constexpr float speedTime = 0.09f;
    static constexpr float durationOn = 0.45f;

    void OnStart() override { InvokeRepeating(&AnimBulbsWheel::PlayAnim, firstDelay, speedTime); }

    void PlayAnim()
    {
        arrayBulbs[currentBulb]->On(durationOn);
        currentBulb = (currentBulb + 1) % arrayBulbs.size();
    }

    std::size_t currentBulb = 0;
};
