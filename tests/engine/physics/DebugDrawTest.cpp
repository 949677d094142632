/*
 * Builds a small scene of boxes, a circle, an edge and a hinge, runs one step and checks the
 * shapes, colours and joint lines that the world lists for drawing. The list is switched on before
 * the step, since it is off by default.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsDebugDraw.h"

using namespace physics_test;

namespace {

TEST(PhysicsDebugDraw, ListsCollidersAndJointsInWorldSpaceColouredByState) {
    Harness h{0.02f};
    PhysicsWorld& world = World(h);
    EXPECT_FALSE(world.debugDrawEnabled());
    world.SetDebugDrawEnabled(true);
    // Without gravity the box stays at (1, 1) during the step, so the expected coordinates are
    // exact.
    world.SetGravity({0, 0});
    SceneObject* box = AddBox(h, "box", BoxSpec().At({1, 1}));
    box->AddComponent<HingeJoint2D>()->SetAnchor({0.5f, 0});
    AddBox(h, "zone", BoxSpec().At({5, 0}).NoBody().Trigger());
    SceneObject* ball = h.Create("ball");
    ball->transform()->SetPosition({-2, 0, 0});
    // A collider without a body is listed in the static colour.
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    h.Create("line")->AddComponent<EdgeCollider2D>();
    h.Step();

    const DebugDrawData& d = world.debugDrawData();
    ASSERT_EQ(d.polygons.size(), 2u);
    ASSERT_EQ(d.circles.size(), 1u);
    EXPECT_EQ(d.circles[0].center, Vec2(-2, 0));
    EXPECT_FLOAT_EQ(d.circles[0].radius, 0.25f);
    EXPECT_EQ(d.circles[0].color, PhysicsDebugDraw::kStatic);
    // Polygons are found by colour, so their order does not matter; -1 means not found.
    int dynamic = -1, trigger = -1;
    for (size_t i = 0; i < d.polygons.size(); ++i) {
        if (d.polygons[i].color == PhysicsDebugDraw::kDynamic) dynamic = static_cast<int>(i);
        if (d.polygons[i].color == PhysicsDebugDraw::kTrigger) trigger = static_cast<int>(i);
    }
    ASSERT_GE(dynamic, 0);
    ASSERT_GE(trigger, 0);
    // A polygon is a range, first and count, in the vertex array shared by all polygons.
    const DebugDrawData::Polygon& p = d.polygons[static_cast<size_t>(dynamic)];
    ASSERT_EQ(p.count, 4);
    for (int i = 0; i < 4; ++i) {
        Vec2 v = d.vertices[static_cast<size_t>(p.first + i)];
        // The corners lie at 0.5 or 1.5 on each axis, 0.5 from the centre at 1.
        EXPECT_NEAR(std::fabs(v.x - 1), 0.5f, 1e-4f);
        EXPECT_NEAR(std::fabs(v.y - 1), 0.5f, 1e-4f);
    }
    // The edge, and the hinge to the world: anchor to anchor, anchor to the body.
    EXPECT_EQ(d.segments.size(), 3u);
    ASSERT_EQ(d.anchors.size(), 2u);
    // The box centre (1, 1) plus the local anchor (0.5, 0).
    EXPECT_EQ(d.anchors[0], Vec2(1.5f, 1));
}

}  // namespace
