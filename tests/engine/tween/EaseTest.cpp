/*
 * Checks easing functions and keyframe curves against values worked out by hand. Both are pure
 * functions of their input, so no scene or clock is needed. Sample points are chosen where the
 * formulas give short exact results or where an edge case applies.
 */
#include <gtest/gtest.h>

#include "engine/core/Mathf.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    float x;
    float expected;
};

TEST(Ease, ValuesAtSamplePoints) {
    // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and OutExpo at 0.5 is 1 - 2^-5 = 0.96875.
    // OutExpo at 1 must be exactly 1, where the bare formula would stop at 1 - 2^-10. OutBack
    // mirrors InBack, so the two values at 0.5 add up to 1.
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutExpo, 1.f, 1.f},
        {Ease::InBack, 0.25f, -0.0641366f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBack, 0.75f, 1.0641366f},
        {Ease::InBack, 1.f, 1.f},
        {Ease::OutBack, 0.f, 0.f},
        // Not a member of Ease: the default, OutQuad.
        {static_cast<Ease>(99), 0.5f, 0.75f},
    };
    for (const EaseCase& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.x), c.expected, 1e-6f) << EnumToName(c.ease) << " at " << c.x;
}

TEST(Ease, DefaultIsOutQuadWithTheClassicOvershoot) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    EXPECT_FLOAT_EQ(kDefaultOvershoot, 1.70158f);
    // A smaller overshoot pulls the dip of InBack towards zero.
    EXPECT_GT(EaseValue(Ease::InBack, 0.5f, 0.5f), EaseValue(Ease::InBack, 0.5f));
}

TEST(AnimationCurve, HermiteBetweenKeysAndFlatOutside) {
    AnimationCurve flat{{Keyframe{0, 0, 0, 0}, Keyframe{1, 1, 0, 0}}};
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);  // smoothstep with flat tangents
    EXPECT_FLOAT_EQ(flat.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(flat.Evaluate(3), 1);

    // Runs from value 2 at time 0 to value 6 at time 4, so it rises by 1 per second.
    AnimationCurve line = AnimationCurve::Linear(0, 2, 4, 6);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 3);
    EXPECT_FLOAT_EQ(line.Duration(), 4);

    // The tangents shape the segment: a steep start runs ahead of the straight line.
    AnimationCurve steep{{Keyframe{0, 0, 0, 4}, Keyframe{1, 1, 4, 0}}};
    // The Hermite terms at 0.25 are 4 * 0.140625 + 0.15625 - 4 * 0.046875 = 0.53125.
    EXPECT_FLOAT_EQ(steep.Evaluate(0.25f), 0.53125f);

    // An infinite tangent turns the segment into a step that holds the first key's value until the
    // next key.
    AnimationCurve step{{Keyframe{0, 0, 0, Mathf::Infinity}, Keyframe{1, 1, 0, 0}}};
    EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 0);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(0.5f), 0);
}

}  // namespace
