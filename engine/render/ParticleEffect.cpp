/*
 * Emits, moves and draws short-lived particles. Update moves the living ones before it emits, so
 * new ones start at the object's position with age 0 and first move in the next update. Play
 * restarts the emission clock and fires the burst, leaving living particles alone.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleEffect)

void ParticleEffect::Play() {
    emitting_ = true;
    emitTime_ = 0;
    emitCarry_ = 0;
    Emit(burstCount);
}

void ParticleEffect::Stop() {
    emitting_ = false;
}

void ParticleEffect::Clear() {
    particles_.clear();
}

void ParticleEffect::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleEffect::OnDisable() {
    emitting_ = false;
    particles_.clear();
}

// Particles beyond `maxParticles` are dropped, not emitted later.
void ParticleEffect::Emit(int count) {
    Vec2 origin = transform()->position().xy();
    float base = direction + transform()->rotation();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // `spread` is the full width: direction 90 with spread 30 gives angles from 75 to 105
        // degrees.
        float angle = (base + Random::Range(-0.5f, 0.5f) * spread) * Mathf::Deg2Rad;
        float v = speed * (1 + Random::Range(-speedVariation, speedVariation));
        // The minimum keeps Render from dividing by a zero life.
        float life = std::max(0.01f, lifetime * (1 + Random::Range(-lifetimeVariation, lifetimeVariation)));
        particles_.push_back({origin, Vec2{std::cos(angle), std::sin(angle)} * v, 0, life});
    }
}

void ParticleEffect::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleEffect::Update() {
    float dt = Time::deltaTime();
    Simulate(dt);
    if (!emitting_) return;
    emitTime_ += dt;
    float emitFor = dt;
    if (emitTime_ >= duration) {
        // Only the part of the frame before the end counts: with duration 1, a step of 0.05 that
        // reaches 1.02 emits for 0.03 seconds.
        emitFor = std::max(0.f, dt - (emitTime_ - duration));
        if (loop) {
            emitTime_ = std::fmod(emitTime_, std::max(duration, 1e-3f));
            Emit(burstCount);
        } else {
            emitting_ = false;
        }
    }
    if (rate <= 0) return;
    // Fractions are carried over, or low rates would emit nothing: 10 per second at 60 frames owes
    // about 0.17 a frame, so one appears roughly every sixth frame.
    emitCarry_ += rate * emitFor;
    int whole = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleEffect::Render(Canvas2D& canvas) {
    for (const Particle& p : particles_) {
        float t = std::clamp(p.age / p.life, 0.f, 1.f);
        float size = Mathf::LerpUnclamped(startSize, endSize, t);
        Color c = Color::Lerp(startColor, endColor, t);
        if (size > 0 && c.a > 0) canvas.FillCircle(p.position, size * 0.5f, c);
    }
}

}  // namespace engine
