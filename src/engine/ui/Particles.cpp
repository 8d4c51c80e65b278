/*
 * Throws particles from the middle of the box, moves them in real time and draws them as fading,
 * spinning pictures. `Burst` adds them at once, while `Update` calls it for a steady stream when
 * emitting. Stopping only ends the supply.
 */
#include "engine/ui/Particles.h"

#include "engine/time/Time.h"

namespace ui {

using namespace engine;

namespace {

constexpr float fastestSpin = 240;  // degrees a second
constexpr float fadingShare = 0.3f; // of the lifetime
constexpr float weakest = 0.6f;     // of the speed and the size

} // namespace

void Particles::Burst(int count)
{
    const auto between = [this](float low, float high) {
        return std::uniform_real_distribution(low, high)(generator);
    };
    for (int i = 0; i < count; ++i) {
        const float angle = glm::radians(between(-spread, spread));
        // Angle 0 gives (0, -1), which is up because y points down here.
        const Vec2 velocity = Vec2(std::sin(angle), -std::cos(angle)) * speed * between(weakest, 1);
        particles.push_back({Vec2(0), velocity, between(weakest, 1), between(-fastestSpin, fastestSpin)});
    }
}

void Particles::Update()
{
    if (!emitting && particles.empty()) return;
    const float delta = Time::RealDelta();
    if (emitting) {
        // Keeps the fraction between frames: at 24 a second and 60 frames, 0.4 is added each time,
        // so the third frame reaches 1.2, emits one and keeps 0.2.
        owed += rate * delta;
        Burst(int(owed));
        owed -= std::floor(owed);
    }
    for (Particle& particle : particles) {
        particle.age += delta;
        particle.velocity.y += gravity * delta;
        particle.position += particle.velocity * delta;
    }
    std::erase_if(particles, [this](const Particle& particle) { return particle.age >= lifetime; });
}

void Particles::Draw(const Appearance& appearance, DrawList& list)
{
    if (!sprite) return;
    for (const Particle& particle : particles) {
        const Vec2 extent = Vec2(1, sprite.region.h / sprite.region.w) * particleSize * particle.scale;
        const Vec2 corner = Size() / 2.f + particle.position - extent / 2.f;
        Appearance shown = appearance.Part({corner.x, corner.y, extent.x, extent.y});
        shown.placement.angle += particle.spin * particle.age;
        // Full until 70% of the lifetime, 0.98 of 1.4 seconds, then falls evenly to 0.
        shown.alpha *= std::min(1.f, (1 - particle.age / lifetime) / fadingShare);
        list.push_back(shown.Command(Picture{sprite}, tint));
    }
}

} // namespace ui
