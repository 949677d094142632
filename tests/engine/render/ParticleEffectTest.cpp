/*
 * Checks when particles are born, how they move and when they die, with the harness advancing the
 * time. AddEffect builds an effect with a burst of 30 and a fixed lifetime. Tests that need other
 * settings in place before the burst create the object inactive, set the fields and then activate
 * it, since activation starts the burst.
 */
#include "engine/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/RenderSceneFixture.h"

using namespace engine;
using engine::test::RenderSceneTest;

namespace {

ParticleEffect* AddEffect(Harness& harness, bool active = true) {
    SceneObject* object = harness.Create("Sparks");
    // Has to come before the component is added, or the effect could start with its default
    // settings.
    if (!active) object->SetActive(false);
    auto* effect = object->AddComponent<ParticleEffect>();
    effect->burstCount = 30;
    effect->lifetime = 0.5f;
    effect->lifetimeVariation = 0;
    return effect;
}

}  // namespace

TEST_F(RenderSceneTest, ParticlesBurstWhenTheirObjectActivatesAndDieAfterTheirLifetime) {
    ParticleEffect* effect = AddEffect(harness, false);
    effect->duration = 0.25f;
    EXPECT_EQ(effect->particleCount(), 0);
    effect->gameObject()->SetActive(true);
    EXPECT_EQ(effect->particleCount(), 30);
    // At 0.45 s the particles are just short of their 0.5 s lifetime; the next 0.1 s takes them
    // past it.
    harness.Advance(0.45f);
    EXPECT_EQ(effect->particleCount(), 30);
    harness.Advance(0.1f);
    EXPECT_EQ(effect->particleCount(), 0);
    EXPECT_FALSE(effect->isPlaying());
}

TEST_F(RenderSceneTest, ParticleRateEmitsOverTheDurationAndLoops) {
    ParticleEffect* effect = AddEffect(harness);
    effect->Clear();
    effect->burstCount = 0;
    effect->rate = 60;
    effect->duration = 0.5f;
    // Long enough that no particle dies during the test, so the count is the number emitted: 60 *
    // 0.5 = 30, then 60 more in one looping second, as Play keeps the earlier ones.
    effect->lifetime = 10;
    effect->Play();
    harness.Advance(1.f);
    EXPECT_NEAR(effect->particleCount(), 30, 1);
    EXPECT_FALSE(effect->isEmitting());
    effect->loop = true;
    effect->Play();
    harness.Advance(1.f);
    EXPECT_NEAR(effect->particleCount(), 30 + 60, 2);
    EXPECT_TRUE(effect->isEmitting());
}

TEST_F(RenderSceneTest, ParticlesFlyInTheirConeAndFall) {
    ParticleEffect* effect = AddEffect(harness, false);
    effect->direction = 0;  // to the right
    effect->spread = 20;
    effect->speed = 4;
    effect->speedVariation = 0;
    effect->gravity = 10;
    effect->lifetime = 2;
    effect->startColor = effect->endColor = Color::Red();
    effect->gameObject()->SetActive(true);
    harness.Advance(0.5f);
    Image frame = Frame();
    // After 0.5 s: about 2 units right, about 1.25 units down; nothing left of the origin.
    int right = 0, left = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            // The background's red is only about 26, so this keeps just the pixels that particles
            // cover.
            if (frame.At(x, y).r < 128) continue;
            (x > 100 ? right : left)++;
        }
    EXPECT_GT(right, 20);
    EXPECT_EQ(left, 0);
    EXPECT_GT(At(frame, {1.95f, -1.3f}).r, 100);
}

TEST_F(RenderSceneTest, ParticlesRepeatWithTheSameSeed) {
    auto run = [&] {
        Random::SetSeed(42);
        ParticleEffect* effect = AddEffect(harness);
        harness.Advance(0.2f);
        Image frame = Frame();
        // The first run's effect must be gone before the second draws, or the second frame would
        // show both.
        harness.scene().Destroy(effect->gameObject());
        harness.Step();
        return frame.bytes();
    };
    EXPECT_EQ(run(), run());
}
