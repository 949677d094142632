/*
 * Checks that a position shake stays within its strength, moves only along the axes it is given
 * and returns exactly to where it started. The first two tests run the tween frame by frame on a
 * transform until it is no longer active. The last one builds the shake directly and inspects its
 * precomputed offsets and segment times without running it.
 */
#include <cmath>

#include "TweenFixture.h"
#include "engine/core/Random.h"
#include "engine/tween/ShakeTween.h"

using namespace engine;

namespace {

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndEndsExactlyAtItsStart) {
    // The path is random, so the bounds are tried on several fixed seeds, which keeps a failure
    // repeatable.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        Random::SetSeed(seed);
        Transform* t = h.Create("shaken")->transform();
        t->SetLocalPosition({0.3f, -1.7f, 0});
        Tween shake = Tweens::ShakePosition(t, 0.8f, 0.5f);
        // Moved after the shake was made: the shake starts from here, read at its first update.
        const Vec3 start{1.1f, 2.3f, 0.7f};
        t->SetLocalPosition(start);
        float farthest = 0;
        bool moved = false;
        while (shake.IsActive()) {
            h.Step();
            float distance = Vec3::Distance(t->localPosition(), start);
            farthest = std::max(farthest, distance);
            // Guards against a shake that passes the other checks by standing still.
            moved = moved || distance > 0.05f;
        }
        EXPECT_TRUE(moved) << "seed " << seed;
        EXPECT_LE(farthest, 0.5f + 1e-5f) << "seed " << seed;
        // Compared exactly: the last waypoint is the start itself, so no rounding error may remain
        // on the object.
        EXPECT_EQ(t->localPosition(), start) << "seed " << seed;
    }
}

TEST_F(TweenTest, ShakeAlongOneAxisMovesOnlyAlongIt) {
    Transform* t = h.Create("trap")->transform();
    const Vec3 start{4, 5, 0};
    t->SetLocalPosition(start);
    Tween shake = Tweens::ShakePosition(t, 0.5f, Vec3{0.3f, 0, 0}, 10, 90);
    float farthest = 0;
    while (shake.IsActive()) {
        h.Step();
        // Exact on every frame, because an axis with zero strength must not pick up even a tiny
        // offset.
        EXPECT_EQ(t->localPosition().y, start.y);
        EXPECT_EQ(t->localPosition().z, start.z);
        farthest = std::max(farthest, std::fabs(t->localPosition().x - start.x));
    }
    EXPECT_GT(farthest, 0.05f);
    EXPECT_LE(farthest, 0.3f + 1e-5f);
    EXPECT_EQ(t->localPosition(), start);
}

TEST(ShakeTween, WaypointsFadeOutOverLengtheningSegments) {
    Vec3 value{};
    auto get = [&] { return value; };
    auto set = [&](Vec3 v) { value = v; };
    ShakeSettings settings;
    settings.duration = 0.75f;
    settings.strength = {2, 2, 2};
    ShakeTween shake(get, set, settings);
    // (int)(vibrato * duration) points, the last one at the start.
    ASSERT_EQ(shake.offsets().size(), 7u);
    EXPECT_EQ(shake.offsets().back(), Vec3{});
    float sum = 0;
    for (size_t i = 0; i < 7; ++i) {
        sum += shake.segmentDurations()[i];
        if (i > 0) {
            EXPECT_GT(shake.segmentDurations()[i], shake.segmentDurations()[i - 1]);
        }
    }
    // Although the segments grow, together they fill the duration exactly, so the shake ends on
    // time.
    EXPECT_NEAR(sum, 0.75f, 1e-6f);
    // Lengths fall by 2/7 per point: 2, 1.714, 1.429 and so on. The last point is left out because
    // it is zero, not the 0.286 this line would give. A strength of 2 on all three axes still
    // means a length of 2, not that of the whole vector.
    for (size_t i = 0; i + 1 < 7; ++i)
        EXPECT_NEAR(shake.offsets()[i].Length(), 2 - 2.f * static_cast<float>(i) / 7, 1e-5f);

    settings.duration = 0.1f;  // fewer than two points is raised to two
    settings.fadeOut = false;
    ShakeTween brief(get, set, settings);
    ASSERT_EQ(brief.offsets().size(), 2u);
    // Without a fade the two segments share the 0.1 s evenly, and the offset keeps its full
    // strength.
    EXPECT_FLOAT_EQ(brief.segmentDurations()[0], 0.05f);
    EXPECT_NEAR(brief.offsets()[0].Length(), 2, 1e-5f);
}

}  // namespace
