#pragma once
// A small particle system: a burst when it starts playing and an optional steady rate for `duration`
// seconds (repeating when looping). Particles fly from the object's position in a cone around
// `direction` (degrees, in the object's rotation), fall with gravity and fade from the start to the end
// colour and size over their lifetime. They live in world space, so moving the object leaves them behind.
// It plays when its object becomes active, if playOnAwake. Randomness comes from engine::Random.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class ParticleEffect final : public Renderer {
  public:
    bool playOnAwake = true;
    bool loop = false;
    float duration = 1;  // seconds of emission at `rate`
    int burstCount = 20;
    float rate = 0;  // particles per second while emitting
    float lifetime = 1;
    float lifetimeVariation = 0.25f;  // fraction: lifetimes spread over lifetime * (1 +- variation)
    float speed = 3;
    float speedVariation = 0.5f;
    float direction = 90;  // degrees; 90 is up
    float spread = 360;    // width of the cone, degrees
    float gravity = 0;     // world units / s^2, downwards
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float startSize = 0.2f;  // diameters, world units
    float endSize = 0.05f;
    int maxParticles = 500;

    void Play();
    // Stops emitting; the live particles finish their lives.
    void Stop();
    void Clear();
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Render(Canvas2D& canvas) override;

    template <class F>
    static void Describe(F& f) {
        Renderer::Describe(f);
        f.Field("playOnAwake", &ParticleEffect::playOnAwake);
        f.Field("loop", &ParticleEffect::loop);
        f.Field("duration", &ParticleEffect::duration);
        f.Field("burstCount", &ParticleEffect::burstCount);
        f.Field("rate", &ParticleEffect::rate);
        f.Field("lifetime", &ParticleEffect::lifetime);
        f.Field("lifetimeVariation", &ParticleEffect::lifetimeVariation);
        f.Field("speed", &ParticleEffect::speed);
        f.Field("speedVariation", &ParticleEffect::speedVariation);
        f.Field("direction", &ParticleEffect::direction);
        f.Field("spread", &ParticleEffect::spread);
        f.Field("gravity", &ParticleEffect::gravity);
        f.Field("startColor", &ParticleEffect::startColor);
        f.Field("endColor", &ParticleEffect::endColor);
        f.Field("startSize", &ParticleEffect::startSize);
        f.Field("endSize", &ParticleEffect::endSize);
        f.Field("maxParticles", &ParticleEffect::maxParticles);
        f.Method("Play", &ParticleEffect::Play);
        f.Method("Stop", &ParticleEffect::Stop);
    }

  private:
    struct Particle {
        Vec2 position, velocity;
        float age, life;
    };
    void Emit(int count);
    void Simulate(float dt);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitTime_ = 0;   // seconds into the current emission cycle
    float emitCarry_ = 0;  // fractional particles owed by the rate
};

}  // namespace engine
