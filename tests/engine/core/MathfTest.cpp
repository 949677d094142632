/*
 * Pins down the edge cases of the math helpers: ties in rounding, wrapped angles, and smoothing
 * with a speed limit or a zero time step.
 */
#include <gtest/gtest.h>

#include "engine/core/Mathf.h"

using namespace engine;

TEST(Mathf, RoundToDigitsSendsHalvesToEven) {
    struct Case {
        float in;
        int digits;
        float out;
    };
    // These inputs are exact in binary, so the ties are real: 0.125 scales to 12.5 and goes to 12,
    // while 0.375 scales to 37.5 and goes to 38. 0.5625 gives 56.25, which is no tie.
    const Case cases[] = {
        {0.125f, 2, 0.12f}, {0.375f, 2, 0.38f}, {0.5625f, 2, 0.56f}, {2.5f, 0, 2.f}, {3.5f, 0, 4.f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Mathf::Round(c.in, c.digits), c.out) << c.in;
    EXPECT_EQ(Mathf::RoundToInt(10.5f), 10);
    EXPECT_EQ(Mathf::RoundToInt(11.5f), 12);
    EXPECT_EQ(Mathf::RoundToInt(-10.5f), -10);
    EXPECT_EQ(Mathf::RoundToInt(-11.5f), -12);
}

TEST(Mathf, DeltaAngleIsShortestSignedDifference) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
    // 540 wraps to 180, and a half turn comes out as +180 rather than -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180);
}

TEST(Mathf, SmoothDampApproachesWithoutOvershoot) {
    float v = 0, x = 0;
    // 200 frames are about 3.3 s, some eleven smoothing times, enough to settle within 0.001.
    for (int i = 0; i < 200; ++i) {
        x = Mathf::SmoothDamp(x, 10.f, v, 0.3f, Mathf::Infinity, 1.f / 60);
        ASSERT_LE(x, 10.f);
    }
    EXPECT_NEAR(x, 10.f, 1e-3f);
    // A max speed limits the step: at most maxSpeed * dt per frame, roughly.
    float v2 = 0;
    // 5 units per second for 0.1 s allow about 0.5, far from the target of 100.
    float y = Mathf::SmoothDamp(0.f, 100.f, v2, 1.f, 5.f, 0.1f);
    EXPECT_LT(y, 0.6f);
    // dt == 0 (time scale 0) must not produce NaN.
    float v3 = 0;
    float z = Mathf::SmoothDamp(4.f, 4.f, v3, 0.2f, Mathf::Infinity, 0.f);
    EXPECT_EQ(z, 4.f);
    EXPECT_EQ(v3, 0.f);
}

TEST(Mathf, SmoothDampAngleTakesTheShortWay) {
    float v = 0;
    float a = Mathf::SmoothDampAngle(350.f, 10.f, v, 0.1f, Mathf::Infinity, 0.02f);
    // Going up by 20 degrees is shorter than going down by 340, and the result may pass 360
    // without wrapping.
    EXPECT_GT(a, 350.f);
}
