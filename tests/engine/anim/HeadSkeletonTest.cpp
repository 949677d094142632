// The sample head shipped with the engine's assets.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Each animation replaces the one before on the same head, so the changes between them are covered
// too. An empty log at the end means that neither loading nor playing reported a problem.
TEST(HeadSkeleton, LoadsAndPlaysEveryAnimationWithoutErrors) {
    Harness h;
    auto* head = h.Create("Head")->AddComponent<SkeletonAnimation>();
    head->SetSkeletonData("Skeletons/Head");
    ASSERT_TRUE(head->IsReady());
    for (const char* name : {"idle", "happy", "sad"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(head->SetAnimation(0, name, true));
        h.Advance(3);
        EXPECT_EQ(head->WorldDrawItems().size(), 4u);  // face, two eyes, mouth
    }
    EXPECT_TRUE(h.log().Lines().empty()) << h.log().Lines()[0].text;
}

TEST(HeadSkeleton, IdleBlinksOncePerLoop) {
    Harness h;
    auto* head = h.Create("Head")->AddComponent<SkeletonAnimation>();
    head->SetSkeletonData("Skeletons/Head");
    head->SetAnimation(0, "idle", true);
    int blinks = 0;
    float smallestEye = 1;
    // Adds 1 for a "blink" event and 0 for any other.
    head->state().Event.Add([&](TrackEntry&, const std::string& name) { blinks += name == "blink"; });
    for (int frame = 0; frame < 60 * 6; ++frame) {
        h.Step();
        const Affine2& eye = head->FindBone("eyeL")->world;
        // The smallest value over all frames is kept because the eyes may well be open again in
        // the last one.
        smallestEye = std::min(smallestEye, std::hypot(eye.c, eye.d));
    }
    EXPECT_EQ(blinks, 2);
    EXPECT_LT(smallestEye, 0.3f) << "the eyes close during a blink";
}

TEST(HeadSkeleton, SadFrownsAndTheGreenSkinRecoloursTheFace) {
    Harness h;
    auto* head = h.Create("Head")->AddComponent<SkeletonAnimation>();
    head->SetSkeletonData("Skeletons/Head");
    head->SetAnimation(0, "sad", false);
    h.Advance(1.5f);
    EXPECT_EQ(head->AttachmentName("mouth"), "frown");
    // Copied by value, since the list of draw items is a temporary. The new skin shows in the next
    // list without a frame in between.
    Color before = head->WorldDrawItems()[0].fill;
    ASSERT_TRUE(head->SetSkin("green"));
    Color after = head->WorldDrawItems()[0].fill;
    EXPECT_GT(after.g, after.r);
    EXPECT_GT(before.r, before.g);
}

}  // namespace
