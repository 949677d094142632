// World placement caching: marking stops at subtrees that are dirty already, so the version that lets
// physics notice a move must still change for every descendant of whatever moved.
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Borrowed pointers into the harness's scene, to be used only while that Harness is alive.
struct Chain {
    Transform* root;
    Transform* middle;
    Transform* leaf;
};

// The leaf is offset from the middle, so turning or scaling the middle really shifts it in the
// world.
Chain MakeChain(Harness& h) {
    SceneObject* root = h.Create("Root");
    SceneObject* middle = h.Create("Middle", root->transform());
    SceneObject* leaf = h.Create("Leaf", middle->transform());
    middle->transform()->SetLocalPosition({1, 0, 0});
    leaf->transform()->SetLocalPosition({0, 1, 0});
    return {root->transform(), middle->transform(), leaf->transform()};
}

struct MoveRow {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    bool readLeafFirst;  // the leaf's placement was recomputed before the move
    std::function<void(Chain&)> move;
};

class VersionAfterMove : public testing::TestWithParam<MoveRow> {};

// Versions are compared only for being equal or different, so the test does not rely on how far a
// move advances them. The root is there to show that changes travel down the chain and not up.
TEST_P(VersionAfterMove, ChangesForEveryDescendantOfWhatMoved) {
    Harness h;
    Chain c = MakeChain(h);
    c.middle->SetLocalRotation(10);  // the middle and the leaf are dirty from here on
    // Called for its side effect: reading recomputes the placement, so the following move meets a
    // leaf that is no longer dirty. Without it the move meets a subtree that is still marked,
    // where marking stops early.
    if (GetParam().readLeafFirst) c.leaf->position();
    uint32_t leaf = c.leaf->worldVersion(), middle = c.middle->worldVersion();
    uint32_t root = c.root->worldVersion();

    GetParam().move(c);
    EXPECT_NE(c.leaf->worldVersion(), leaf);
    EXPECT_NE(c.middle->worldVersion(), middle);
    EXPECT_EQ(c.root->worldVersion(), root) << "a move never reaches up";
    // Guards the other direction: if a plain read changed the version, physics would take an
    // object at rest for one that moved.
    uint32_t again = c.leaf->worldVersion();
    c.leaf->position();
    EXPECT_EQ(c.leaf->worldVersion(), again) << "reading the placement is no move";
}

// One row moves a middle that is still dirty, one moves it after a read has cleaned the chain, and
// one uses the combined pose call on a dirty chain.
INSTANTIATE_TEST_SUITE_P(Moves, VersionAfterMove,
                         testing::Values(MoveRow{"MiddleMovedAgainWhileDirty", false,
                                                 [](Chain& c) {
                                                     c.middle->SetPosition({3, 3, 0});
                                                 }},
                                         MoveRow{"MiddleMovedAfterTheLeafWasRead", true,
                                                 [](Chain& c) {
                                                     c.middle->SetLocalScale({2, 2, 1});
                                                 }},
                                         MoveRow{"PoseWrittenInOneCall", false,
                                                 [](Chain& c) {
                                                     c.middle->SetPositionAndRotation({-1, 2}, 45);
                                                 }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TransformPose, OneCallLandsWhereRotationThenPositionDoes) {
    Harness h;
    // Builds a fresh parent and child at each call, so the two poses are set on equal but separate
    // objects. Uneven scale, rotation and mirroring on the parent make the way from world to local
    // values depend on all of them.
    auto make = [&h] {
        SceneObject* parent = h.Create("Parent");
        parent->transform()->SetPosition({1.3f, -0.7f, 2});
        parent->transform()->SetRotation(33.3f);
        parent->transform()->SetLocalScale({1.7f, 0.6f, 1.5f});
        parent->transform()->SetLocalMirrored(true);
        SceneObject* child = h.Create("Child", parent->transform());
        child->transform()->SetLocalPosition({0.2f, 0.4f, 0.9f});
        return child->transform();
    };
    Transform* twoCalls = make();
    Transform* oneCall = make();
    Vec3 at = twoCalls->position();
    twoCalls->SetRotation(-71.9f);
    // Passes the child's own z back in, because the combined call takes only x and y and must
    // leave depth as it was.
    twoCalls->SetPosition({4.1f, -2.2f, at.z});
    oneCall->SetPositionAndRotation({4.1f, -2.2f}, -71.9f);

    // Compared exactly, not within a tolerance: both ways have to end in the same float values, so
    // a rearranged formula in one of them can fail here.
    EXPECT_EQ(oneCall->localPosition(), twoCalls->localPosition());
    EXPECT_EQ(oneCall->localRotation(), twoCalls->localRotation());
    EXPECT_EQ(oneCall->position(), twoCalls->position());
    EXPECT_EQ(oneCall->rotation(), twoCalls->rotation());
    EXPECT_TRUE(oneCall->mirrored());
}

}  // namespace
