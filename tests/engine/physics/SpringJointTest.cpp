/*
 * Compares the spring joint with the known motion of a damped oscillator, then checks automatic
 * configuration, the rigid case at frequency zero, and what happens after the held body is
 * released. Hang builds the rig for all tests but the automatic configuration one: a dynamic box
 * below a kinematic anchor that carries the spring. The oscillation test samples the box's
 * velocity once per step and measures its turning points and peaks, so it relies on each frame
 * being exactly one physics step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/physics/SpringJoint2D.h"

using namespace physics_test;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Only the oscillation test reads step; Hang ignores it, and the other tests give their harness
// its step separately.
struct SpringCase {
    const char* name;
    float frequency;
    float dampingRatio;
    float step;
};

// The grab set-up: a kinematic anchor object holding a spring whose connected body is the held one.
struct Hanging {
    RigidBody2D* body;
    SpringJoint2D* spring;
};

Hanging Hang(Harness& h, const SpringCase& c, Vec2 heldAt, Vec2 anchorAt, float distance) {
    SceneObject* box = AddBox(h, "box", BoxSpec().At(heldAt).Size({0.4f, 0.4f}));
    SceneObject* anchor = h.Create("anchor");
    // The anchor starts on the box's centre so that the spring takes hold there, and is moved away
    // only once connected. Connecting from anchorAt instead would risk attaching the spring off
    // the centre and making the box turn.
    anchor->transform()->SetPosition({heldAt, 0});
    anchor->AddComponent<RigidBody2D>()->SetBodyType(BodyType::Kinematic);
    auto* spring = anchor->AddComponent<SpringJoint2D>();
    // With automatic distance the length would come from the two ends, which start together,
    // instead of from the argument.
    spring->SetAutoConfigureDistance(false);
    spring->SetDistance(distance);
    spring->SetFrequency(c.frequency);
    spring->SetDampingRatio(c.dampingRatio);
    spring->SetConnectedBody(box->GetComponent<RigidBody2D>());
    anchor->transform()->SetPosition({anchorAt, 0});  // the finger moves away
    return {box->GetComponent<RigidBody2D>(), spring};
}

// Peak of a parabola through three samples, as (time offset in samples, value).
double ParabolaPeak(double a, double b, double c, double* offset) {
    // This is the second difference of the samples. When it is zero they lie on a line, and the
    // middle value is returned with offset 0. For 1, 3, 2 it is -3, which gives an offset of about
    // 0.17 and a peak of about 3.04.
    double denominator = a - 2 * b + c;
    *offset = denominator != 0 ? 0.5 * (a - c) / denominator : 0;
    return b - 0.25 * (a - c) * *offset;
}

class SpringOscillation : public ::testing::TestWithParam<SpringCase> {};

// Released from rest, the velocity of a damped spring is K·e^{-ζωt}·sin(ω√(1-ζ²)·t): it turns at every
// half period, and each half swing is e^{-πζ/√(1-ζ²)} times the previous one.
TEST_P(SpringOscillation, PeriodAndDecayAreThoseOfItsFrequencyAndDampingRatio) {
    const SpringCase& c = GetParam();
    Harness h{c.step};
    // The physics step is set to the frame step, so v[i] below is the velocity at time i * step.
    h.scene().clock().fixedDeltaTime = c.step;
    // Gravity stays on: a constant pull shifts the point the box swings about but changes neither
    // the period nor the decay of its velocity.
    Hanging rig = Hang(h, c, {0, -0.6f}, {0, 0}, 1);  // starts 0.4 short of its rest length

    std::vector<double> v{0};
    // Four seconds hold two turns of even the slowest case, 0.6 Hz, whose half period is about
    // 0.83 s.
    for (int i = 0; i < static_cast<int>(4 / c.step); ++i) {
        h.Step();
        v.push_back(rig.body->velocity().y);
    }
    std::vector<double> turns, peaks;
    // A turn is a change of sign between neighbouring samples, placed by linear interpolation: 3
    // followed by -1 crosses three quarters of a step after the first. Requiring i > 1 keeps the
    // start from rest, where v[0] is 0, from counting as a turn.
    for (size_t i = 1; i < v.size() && turns.size() < 2; ++i)
        if (v[i] != 0 && (v[i - 1] > 0) != (v[i] > 0) && i > 1)
            turns.push_back((i - 1 + v[i - 1] / (v[i - 1] - v[i])) * c.step);
    for (size_t i = 1; i + 1 < v.size() && peaks.size() < 2; ++i) {
        // The mix of >= and > takes a flat top of two equal samples once, at the second. The
        // parabola then estimates the true peak, which usually lies between samples.
        if (std::fabs(v[i]) >= std::fabs(v[i - 1]) && std::fabs(v[i]) > std::fabs(v[i + 1])) {
            double offset;
            peaks.push_back(std::fabs(ParabolaPeak(v[i - 1], v[i], v[i + 1], &offset)));
        }
    }
    ASSERT_EQ(turns.size(), 2u);
    ASSERT_EQ(peaks.size(), 2u);

    // The formulas need a damping ratio below 1. For 3 Hz and 0.77 the half period is about 0.26 s
    // and the second swing is only about 2.3% of the first; with no damping the ratio is exactly
    // 1.
    double zeta = c.dampingRatio, omega = 2 * kPi * c.frequency;
    double halfPeriod = kPi / (omega * std::sqrt(1 - zeta * zeta));
    double ratio = std::exp(-kPi * zeta / std::sqrt(1 - zeta * zeta));
    EXPECT_NEAR(turns[0], halfPeriod, 0.05 * halfPeriod);
    EXPECT_NEAR(turns[1] - turns[0], halfPeriod, 0.05 * halfPeriod);
    EXPECT_NEAR(peaks[1] / peaks[0], ratio, 0.05 * ratio);
}

INSTANTIATE_TEST_SUITE_P(Grabs, SpringOscillation,
                         ::testing::Values(SpringCase{"Ordinary3Hz", 3.0f, 0.77f, 0.02f},
                                           SpringCase{"TrapSoftUndamped", 0.6f, 0, 0.02f},
                                           SpringCase{"ElasticityZero", 1.75f, 0.77f, 0.02f},
                                           SpringCase{"ElasticityTwo", 4.25f, 0.77f, 0.02f},
                                           SpringCase{"Ordinary3HzInSlowMotion", 3.0f, 0.77f, 0.0035f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpringJoint, AutoConfiguredConnectedAnchorHoldsTheTouchedPoint) {
    Harness h{0.02f};
    SceneObject* box = AddBox(h, "box", BoxSpec().At({2, 1}).Size({2, 1}));
    box->transform()->SetRotation(90);
    SceneObject* anchor = h.Create("anchor");
    anchor->transform()->SetPosition({2.5f, 1.5f, 0});  // touched off the centre
    anchor->AddComponent<RigidBody2D>()->SetBodyType(BodyType::Kinematic);
    auto* spring = anchor->AddComponent<SpringJoint2D>();
    spring->SetConnectedBody(box->GetComponent<RigidBody2D>());
    // The connected anchor is in the box's local space, so it is mapped back to the world before
    // comparing. The box is both turned and off the origin, so leaving out either part of the
    // conversion would show.
    Vec2 held = box->transform()->TransformPoint(spring->connectedAnchor());
    EXPECT_NEAR(held.x, 2.5f, 1e-5f);
    EXPECT_NEAR(held.y, 1.5f, 1e-5f);
    EXPECT_NEAR(spring->distance(), 0.005f, 1e-6f) << "auto distance: the ends start together";
}

TEST(SpringJoint, FrequencyZeroIsARigidRod) {
    Harness h{0.02f};
    // The box starts exactly one rod length below the anchor, so any later deviation comes from
    // the joint giving way.
    Hanging rig = Hang(h, {"Rod", 0, 0, 0.02f}, {0, -1}, {0, 0}, 1);
    for (int i = 0; i < 100; ++i) {
        h.Step();
        ASSERT_NEAR(rig.body->position().Length(), 1, 2e-3f) << "step " << i;
    }
    rig.spring->SetFrequency(2);  // soft again: it settles below the rod's length
    rig.spring->SetDampingRatio(0.8f);
    h.Advance(2);
    // At 2 Hz gravity stretches the spring by g / ω², about 9.81 / 158 = 0.06, so the box comes to
    // rest near 1.06.
    EXPECT_GT(rig.body->position().Length(), 1.03f);
}

TEST(SpringJoint, ADisconnectedSpringOnAKinematicAnchorStaysHarmless) {
    Harness h{0.02f};
    Hanging rig = Hang(h, {"Release", 3, 0.77f, 0.02f}, {0, -1}, {0, 0}, 1);
    h.Step(5);
    rig.spring->SetConnectedBody(nullptr);
    rig.spring->transform()->SetPosition({1, 1, 0});
    h.Step(30);
    // A kinematic body has zero inverse mass in Box2D, so a joint with nothing movable at its
    // other end risks a division by zero, which would show up here as a velocity that is not
    // finite.
    EXPECT_TRUE(std::isfinite(rig.spring->attachedRigidbody()->velocity().x));
    EXPECT_EQ(rig.spring->attachedRigidbody()->position(), Vec2(1, 1));
    // Thirty steps of free fall add about 5.9 m/s downwards, so -2 leaves room for upward speed
    // the box had when released.
    EXPECT_LT(rig.body->velocity().y, -2) << "the released body falls";
}

}  // namespace
