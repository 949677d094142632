// The single shaker: one shake at a time, always ending where it started.
#include "game/Camera/ShakeSceneObject.h"

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

namespace game {
namespace {

// Places the shaker away from the origin, so a shake that ended at zero instead of its starting
// point would be noticed.
class Shaker : public testing::Test {
  protected:
    Shaker() {
        engine::SceneObject* o = h.Create("Shaker");
        o->transform()->SetPosition({1, 2, 0});
        shaker = o->AddComponent<ShakeSceneObject>();
    }
    engine::Harness h;
    ShakeSceneObject* shaker = nullptr;
};

TEST_F(Shaker, ShakesWithinItsStrengthAndEndsWhereItStarted) {
    // Shake is static and reaches the shaker without a pointer, so the component has to exist
    // before this call.
    ShakeSceneObject::Shake(0.5f, 0.3f);
    EXPECT_TRUE(shaker->isShaking);
    EXPECT_FLOAT_EQ(shaker->shakeTween.Duration(), 0.5f);
    bool moved = false;
    for (int i = 0; i < 25; ++i) {
        h.Step();
        engine::Vec3 offset = shaker->transform()->position() - engine::Vec3{1, 2, 0};
        // Collected over all frames, since a single sample could happen to lie on the starting
        // point.
        moved = moved || offset.x != 0 || offset.y != 0;
        // The limit applies to the length of the offset, not to each axis. The extra 1e-4 allows
        // for rounding.
        EXPECT_LE(engine::Vec2(offset).Length(), 0.3f + 1e-4f);
    }
    EXPECT_TRUE(moved);
    h.Advance(0.2f);
    EXPECT_FALSE(shaker->isShaking);
    EXPECT_EQ(shaker->transform()->position(), (engine::Vec3{1, 2, 0}));
}

TEST_F(Shaker, ARequestDuringAShakeIsDropped) {
    ShakeSceneObject::Shake(0.5f, 0.3f);
    // A copy of the handle is kept, so the comparison below can tell whether the second request
    // replaced the tween.
    engine::Tween first = shaker->shakeTween;
    h.Advance(0.2f);
    ShakeSceneObject::Shake(2, 1);
    EXPECT_TRUE(shaker->shakeTween == first);
    // This brings the total to 0.6 s, past the first shake's 0.5 s but well short of the 2 s that
    // was requested and dropped.
    h.Advance(0.4f);
    EXPECT_FALSE(shaker->isShaking) << "the first shake was not extended";

    ShakeSceneObject::Shake(0.1f, 0.1f);
    EXPECT_TRUE(shaker->isShaking) << "a new shake once the first has ended";
    EXPECT_FLOAT_EQ(shaker->shakeTween.Duration(), 0.1f);
}

}  // namespace
}  // namespace game
