// Designer events play a named looping animation; an unknown name clears the track.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/testing/Harness.h"
#include "game/Utils/SkeletonAnimUtil.h"

namespace game::test {
namespace {

// Runs both outcomes on one track, in this order, so that the null at the end means a playing
// animation was cleared and not that none had started.
TEST(SkeletonAnimUtilTest, PlaysTheNamedAnimationLoopingOrClearsTheTrack) {
    engine::Harness h;
    engine::SceneObject* o = h.Create("Logo");
    auto* skeleton = o->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSkeletonData("Skeletons/Logo");
    auto* util = o->AddComponent<SkeletonAnimUtil>();
    util->skeletonAnimation = skeleton;
    util->animationName = "loop";
    util->TrySetAnimation();
    // Has to be an assertion that stops the test, as the loop check below dereferences the same
    // pointer.
    ASSERT_NE(skeleton->GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->CurrentAnimationName(0), "loop");
    EXPECT_TRUE(skeleton->GetCurrent(0)->loop);
    util->animationName = "no such animation";
    util->TrySetAnimation();
    EXPECT_EQ(skeleton->GetCurrent(0), nullptr);
}

// The skeleton field is left unassigned. The main check is that the call returns without crashing;
// the name comparison shows the component is unchanged.
TEST(SkeletonAnimUtilTest, DoesNothingWithoutASkeleton) {
    engine::Harness h;
    auto* util = h.Create("Empty")->AddComponent<SkeletonAnimUtil>();
    util->animationName = "loop";
    util->TrySetAnimation();
    EXPECT_EQ(util->animationName, "loop");
}

}  // namespace
}  // namespace game::test
