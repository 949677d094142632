/*
 * Checks that the path of a thrown body depends on the fixed step and not on how frames are paced.
 * Throw runs the same stone with a given time scale and step, while a Sampler notes its position
 * at fixed game times; the test compares that path with a reference at normal speed. A second test
 * counts the steps the world takes while time is scaled, paused and slowed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "PhysicsTestScene.h"

using namespace physics_test;

namespace {

struct StepCase {
    const char* name;
    float timeScale;
    float fixedStep;
    float tolerance;  // 0: the very same steps, so the very same numbers
};

// Notes the body's position at game times 0.14, 0.28, ... (multiples of both 0.02 and 0.0035). Each
// FixedUpdate sees the pose the previous step left, at that step's time.
class Sampler : public Component {
  public:
    std::map<int, Vec2> samples;
    void FixedUpdate() override {
        const Clock& clock = scene().clock();
        // With a step of 0.02, the update at 0.16 sees the pose of 0.14, so k is 1. With 0.0035,
        // the same sample comes after 40 steps.
        double k = (clock.fixedTime - clock.fixedDeltaTime) / 0.14;
        int sample = static_cast<int>(std::round(k));
        // Clock times are rarely exact multiples, hence the small margin; sample 0, the start, is
        // left out.
        if (sample >= 1 && std::fabs(k - sample) < 1e-4) samples[sample] = GetBody()->position();
    }
    RigidBody2D* GetBody() const { return gameObject()->GetComponent<RigidBody2D>(); }
};

std::map<int, Vec2> Throw(float timeScale, float fixedStep) {
    Harness h{0.02f};
    h.scene().clock().timeScale = timeScale;
    h.scene().clock().fixedDeltaTime = fixedStep;
    SceneObject* stone = AddBox(h, "stone", BoxSpec().Size({0.2f, 0.2f}));
    auto* body = stone->GetComponent<RigidBody2D>();
    body->SetVelocity({2, 6});
    body->SetAngularVelocity(120);
    auto* sampler = stone->AddComponent<Sampler>();
    while (h.scene().clock().fixedTime < 1.0) h.Step();
    // Copied out before the harness and its scene are destroyed.
    return sampler->samples;
}

class FixedStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(FixedStep, APathIsTheSameAtAnyTimeScaleSampledAtTheSameGameTimes) {
    std::map<int, Vec2> reference = Throw(1, 0.02f);
    std::map<int, Vec2> path = Throw(GetParam().timeScale, GetParam().fixedStep);
    // 0.98 / 0.14 = 7: the update at time 1.0 takes the last sample.
    ASSERT_EQ(reference.size(), 7u);
    ASSERT_EQ(path.size(), 7u);
    for (auto& [k, at] : reference) {
        // Only the pacing differs here: at scale 0.175 a frame adds 0.0035, so a 0.02 step runs
        // about every sixth frame, and at scale 3 a frame runs three.
        if (GetParam().tolerance == 0) {
            EXPECT_EQ(path[k], at) << "t = " << 0.14 * k;
        } else {
            EXPECT_NEAR(path[k].x, at.x, GetParam().tolerance) << "t = " << 0.14 * k;
            EXPECT_NEAR(path[k].y, at.y, GetParam().tolerance) << "t = " << 0.14 * k;
        }
    }
}

// Gravity is integrated step by step: paths of 0.02 and 0.0035 steps part by ½·g·(0.02 - 0.0035)·t,
// under 0.08 m within this second.
INSTANTIATE_TEST_SUITE_P(Scales, FixedStep,
                         ::testing::Values(StepCase{"SlowerFramesSameStep", 0.175f, 0.02f, 0},
                                           StepCase{"SlowMotionStep", 0.175f, 0.0035f, 0.1f},
                                           StepCase{"FastForward", 3, 0.02f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FixedStep, PhysicsRunsOnlyOnFixedStepsOfScaledTime) {
    Harness h{1.f / 60};
    AddBox(h, "box", BoxSpec());
    PhysicsWorld& world = World(h);
    h.Step(60);
    // 60 frames of 1/60 make one second, which holds 50 steps of 0.02.
    EXPECT_EQ(world.stepCount(), 50);
    h.scene().clock().timeScale = 0;
    h.Step(60);
    EXPECT_EQ(world.stepCount(), 50) << "paused";
    h.scene().clock().timeScale = 0.175f;
    h.scene().clock().fixedDeltaTime = 0.0035f;
    h.Step(60);
    // One more second at 0.175 gives 0.175 / 0.0035 = 50 further steps, give or take one for time
    // left over in the accumulator.
    EXPECT_NEAR(static_cast<double>(world.stepCount()), 100, 1);
    EXPECT_FLOAT_EQ(world.lastStep(), 0.0035f);
}

}  // namespace
