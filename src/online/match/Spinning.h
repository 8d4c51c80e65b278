#pragma once

#include "engine/scene/Node.h"
#include "engine/time/Time.h"

// Turns its node steadily, from upright whenever it is shown: for a spinner, or the rays behind a picture.
class Spinning : public engine::Component {
public:
    static constexpr float spinnerSpeed = -5;

    // In degrees a frame, at 60 frames a second; negative is clockwise.
    explicit Spinning(float speedRotation = spinnerSpeed) : speedRotation(speedRotation) {}

private:
    static constexpr float framesPerSecond = 60;

    void OnEnable() override { GetNode().SetLocalAngles({0, 0, 0}); }

    void Update() override
    {
        const float turn = speedRotation * framesPerSecond * engine::Time::RealDelta();
        GetNode().SetLocalRotation(GetNode().LocalRotation() * engine::FromEuler({0, 0, turn}));
    }

    float speedRotation;
};
