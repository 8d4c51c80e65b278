#pragma once

#include "engine/ui/Box.h"

#include <random>

namespace ui {

// A fountain of small pictures from the middle of its box. It has its own randomness, so that how long it
// runs does not change a seeded game.
class Particles : public Box {
public:
    engine::Sprite sprite;
    Color tint = Color::White();
    float rate = 24; // a second
    float lifetime = 1.4f;
    float particleSize = 30;
    float speed = 420; // points a second
    float spread = 50; // degrees to either side of straight up
    float gravity = 700;

    void StartEmission() { emitting = true; }
    // Those in the air live on.
    void StopEmission() { emitting = false; }
    void Burst(int count);

private:
    struct Particle {
        Vec2 position{0}, velocity{0}; // y down
        float scale = 1, spin = 0, age = 0;
    };

    void OnDisable() override { particles.clear(); }
    void Update() override;
    void Draw(const Appearance& appearance, engine::DrawList& list) override;

    std::vector<Particle> particles;
    std::minstd_rand generator;
    float owed = 0;
    bool emitting = false;
};

} // namespace ui
