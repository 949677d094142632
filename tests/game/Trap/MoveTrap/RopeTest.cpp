// The rope: segments laid out from PointA toward PointB and hinged one to the next, the line drawn
// through them, and a segment that goes 0.5 s after its joint breaks.
#include "engine/physics/HingeJoint2D.h"
#include "game/Trap/MoveTrap/RopeCreator.h"
#include "game/Trap/MoveTrap/RopeLine.h"

#include "../TrapFixture.h"

namespace game::test {
namespace {

// PointA is at (1, 2) and PointB straight below it at (1, -2), so the rope is 4 units long and
// only y changes along it.
class RopeTest : public TrapTest {
  protected:
    // Returns without stepping, so a test can look at the creator before the rope is built, which
    // happens in the first frame.
    RopeCreator* SpawnRope(int segments) {
        assets.Write("Prefabs/Segment.json", R"({"name": "Segment", "components": [
            {"type": "RigidBody2D"}, {"type": "CircleCollider2D", "radius": 0.1},
            {"type": "HingeJoint2D"}, {"type": "RopeDestroy"}]})");
        Spawn("Level/Rope", R"({"name": "Rope", "components": [
                {"type": "RopeCreator", "segmentsCount": )" +
                                std::to_string(segments) + R"(, "PointA": "#a", "PointB": "#b",
                 "hingeTemplate": "Prefabs/Segment"},
                {"type": "LineRenderer"}, {"type": "RopeLine"}],
            "children": [{"name": "A", "id": "a", "transform": {"position": [1, 2]}},
                         {"name": "B", "id": "b", "transform": {"position": [1, -2]}}]})");
        return Get<RopeCreator>("Rope");
    }
    engine::LineRenderer* Line() { return Get<engine::LineRenderer>("Rope"); }
};

TEST_F(RopeTest, OneSegmentStandsAtPointA) {
    RopeCreator* rope = SpawnRope(1);
    EXPECT_FALSE(rope->built()) << "built on its first frame";
    h.Step();
    ASSERT_EQ(rope->segments.size(), 1u);
    engine::SceneObject* segment = rope->segments[0].get();
    EXPECT_EQ(segment->transform()->parent(), Find("Rope")->transform());
    EXPECT_EQ(segment->transform()->position().xy(), (engine::Vec2{1, 2}));
    EXPECT_EQ(segment->GetComponent<engine::HingeJoint2D>()->connectedBody(), nullptr)
        << "the first segment keeps the template's anchor";
}

TEST_F(RopeTest, SegmentsStepTowardPointBEachHingedToTheOneBefore) {
    RopeCreator* rope = SpawnRope(4);
    // Positions can be asked for before the build. The length is divided by the segment count, 4 /
    // 4 = 1 per step, so index 2 is at y = 2 - 2 = 0, while index 9 would be at -7 and is held at
    // PointB.
    EXPECT_EQ(rope->GetSegmentPostition(2), (engine::Vec2{1, 0}));
    EXPECT_EQ(rope->GetSegmentPostition(9), (engine::Vec2{1, -2})) << "clamped at PointB";
    h.Step();
    ASSERT_EQ(rope->segments.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject* segment = rope->segments[static_cast<size_t>(i)].get();
        // The last of the four stands at y = -1, one step short of PointB. The tolerance leaves
        // room for the physics that may already have run in the frame of the build.
        EXPECT_NEAR(segment->transform()->position().y, 2 - i, 1e-2) << "segment " << i;
        // The first segment has none before it to hinge to, and i - 1 would be out of range.
        if (i == 0) continue;
        EXPECT_EQ(segment->GetComponent<engine::HingeJoint2D>()->connectedBody(),
                  rope->segments[static_cast<size_t>(i - 1)]->GetComponent<engine::RigidBody2D>())
            << "segment " << i;
    }
    // One more frame, so that the line is drawn from the segments built in the frame before.
    h.Step();
    ASSERT_EQ(Line()->positionCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Line()->GetPosition(i), rope->segments[static_cast<size_t>(i)]->transform()->position());
}

TEST_F(RopeTest, ABrokenSegmentGoesHalfASecondLaterAndTheLineEndsAboveIt) {
    // A downward pull keeps the rope hanging below PointA while the last link is strained.
    engine::Physics2D::SetGravity({0, -10});
    RopeCreator* rope = SpawnRope(3);
    h.Step();
    // Only the last link can break; a hard pull on the last segment snaps it.
    engine::Ref<engine::SceneObject> last = rope->segments[2];
    last->GetComponent<engine::HingeJoint2D>()->SetBreakForce(30);
    auto* body = last->GetComponent<engine::RigidBody2D>();
    // The force is applied again in every frame because it lasts only for the coming physics. A
    // broken hinge is removed from its object, so the missing component is the sign of the break.
    ASSERT_TRUE(h.RunUntil(
        [&] {
            body->AddForce({0, -500});
            return last->GetComponent<engine::HingeJoint2D>() == nullptr;
        },
        1));
    // The two waits bracket the delay: 0.45 s is short of the 0.5 s, and 0.1 s more is past it.
    h.Advance(0.45f);
    EXPECT_TRUE(last) << "still there 0.45 s after the break";
    // The line follows the segments that still exist and not the hinges, so the loose one is drawn
    // until it is destroyed.
    EXPECT_EQ(Line()->positionCount(), 3);
    h.Advance(0.1f);
    EXPECT_FALSE(last) << "gone 0.5 s after it";
    // The line needs a frame after the segment is gone to drop its point.
    h.Step();
    EXPECT_EQ(Line()->positionCount(), 2);
    EXPECT_NE(rope->segments[1], nullptr);
}

}  // namespace
}  // namespace game::test
