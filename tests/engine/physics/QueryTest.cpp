/*
 * Runs point, circle and ray queries against a few colliders and checks which ones come back and,
 * where it matters, in what order. The fixture's Box makes colliders without a body of their own;
 * tests that need a body call AddBox directly. Only the last test steps the harness, so the other
 * queries must answer for objects that have been created but not yet simulated.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"

using namespace physics_test;

namespace {

class QueryTest : public ::testing::Test {
  protected:
    // The spec is taken by value because NoBody changes it.
    Collider2D* Box(const std::string& name, BoxSpec spec) {
        return AddBox(h, name, spec.NoBody())->GetComponent<Collider2D>();
    }
    Harness h{0.02f};
};

TEST_F(QueryTest, PointQueryExcludingLayer2PicksTheTopMostOfTheRest) {
    Collider2D* back = Box("back", BoxSpec().Z(1));
    // Made through AddBox so that it has a body, which the rigidbody checks on the ray hit below
    // depend on.
    Collider2D* middle = AddBox(h, "middle", BoxSpec().Layer(5))->GetComponent<Collider2D>();
    Collider2D* front = Box("front", BoxSpec().Z(-1).Layer(2));
    Box("elsewhere", BoxSpec().At({5, 0}));
    PhysicsWorld& world = World(h);
    // In two's complement -5 ends in the bits 1011, with every higher bit set: only bit 2 is
    // clear, so every layer but 2 passes.
    QueryFilter notLayer2{LayerMask::FromSigned(-5)};
    ASSERT_EQ(notLayer2.layerMask, LayerMask::AllExcept(2));

    EXPECT_EQ(world.OverlapPoint({0.2f, 0.1f}), front) << "nearest the camera";
    EXPECT_EQ(world.OverlapPoint({0.2f, 0.1f}, notLayer2), middle);
    // A smaller z is nearer the camera, so z 0 comes before z 1; the box at z -1 is on layer 2 and
    // is filtered out.
    EXPECT_EQ(world.OverlapPointAll({0.2f, 0.1f}, notLayer2), (std::vector<Collider2D*>{middle, back}));
    EXPECT_EQ(world.OverlapPoint({2, 2}), nullptr);

    // The drag probe: a ray of zero length is the point test, with the body, point and distance.
    RaycastHit2D hit = Physics2D::Raycast({0.2f, 0.1f}, {0, 0}, 100, LayerMask::FromSigned(-5));
    EXPECT_EQ(hit.collider, middle);
    EXPECT_EQ(hit.rigidbody, middle->attachedRigidbody());
    EXPECT_NE(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.point, Vec2(0.2f, 0.1f));
    EXPECT_EQ(hit.distance, 0);
}

TEST_F(QueryTest, EqualDepthGoesToTheOneLaterInTheHierarchyUnlessTheRendererSaysOtherwise) {
    Collider2D* first = Box("first", BoxSpec());
    Collider2D* second = Box("second", BoxSpec());
    Collider2D* child =
        AddBox(h, "child", BoxSpec().NoBody(), first->transform())->GetComponent<Collider2D>();
    PhysicsWorld& world = World(h);
    // The hierarchy reads first, child, second, and the result is its reverse. The child was
    // created last yet is not on top, so it is the place in the hierarchy that counts and not the
    // order of creation.
    EXPECT_EQ(world.OverlapPointAll({0, 0}), (std::vector<Collider2D*>{second, child, first}));
    // Gives first a key of 5 against 0 for the others, which lifts it above them. The lambda holds
    // a reference to a local variable, so it must not be called once this test has returned.
    world.SetDrawOrderProvider([&](const Collider2D& c) { return DrawOrderKey{0, 0, &c == first ? 5 : 0}; });
    EXPECT_EQ(world.OverlapPoint({0, 0}), first);
    world.SetDrawOrderProvider(nullptr);
    EXPECT_EQ(world.OverlapPoint({0, 0}), second);
}

TEST_F(QueryTest, CircleQueryFindsEveryColliderTheCircleTouches) {
    // Its left side is at 1.4 - 0.5 = 0.9, inside the radius of 1; that of "far" is at 1.1,
    // outside.
    Collider2D* near = Box("near", BoxSpec().At({1.4f, 0}));
    Box("far", BoxSpec().At({1.6f, 0}));
    Box("cornerAway", BoxSpec().At({1.25f, 1.25f}));  // its box overlaps, its corner is 1.06 away
    SceneObject* floor = h.Create("floor");
    auto* edge = floor->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{-2, -0.5f}, {2, -0.5f}});
    SceneObject* sensor = h.Create("sensor");
    sensor->transform()->SetPosition({-1.2f, 0, 0});
    auto* circle = sensor->AddComponent<CircleCollider2D>();
    circle->SetIsTrigger(true);

    std::vector<Collider2D*> found = World(h).OverlapCircleAll({0, 0}, 1);
    // Sorting by id gives a fixed order to compare with, here the order of creation, so the test
    // does not depend on how the query orders its results.
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->physicsId() < b->physicsId(); });
    EXPECT_EQ(found, (std::vector<Collider2D*>{near, edge, circle}));
    // Ignoring triggers drops the sensor and leaves the near box and the edge.
    EXPECT_EQ(World(h).OverlapCircleAll({0, 0}, 1, {LayerMask::All, QueryTriggers::Ignore}).size(), 2u);
}

TEST_F(QueryTest, RayHitsComeNearestFirstAndStartInsideColliders) {
    Collider2D* boxes[3];
    for (int i = 0; i < 3; ++i) boxes[i] = Box("box" + std::to_string(i), BoxSpec().At({2.f + 2.f * i, 0}));
    PhysicsWorld& world = World(h);
    // The direction has length 2, yet the distances expected below are in world units: the boxes
    // at x 2, 4 and 6 have their near faces at 1.5, 3.5 and 5.5. The query therefore has to
    // normalise the direction.
    std::vector<RaycastHit2D> hits = world.RaycastAll({0, 0}, {2, 0}, 10);
    ASSERT_EQ(hits.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hits[i].collider, boxes[i]);
        EXPECT_NEAR(hits[i].distance, 1.5f + 2.f * i, 1e-4f);
        EXPECT_NEAR(hits[i].point.x, 1.5f + 2.f * i, 1e-4f);
        EXPECT_NEAR(hits[i].normal.x, -1, 1e-4f);
    }
    // A reach of 3 gets to the face at 1.5 but not to the one at 3.5.
    EXPECT_EQ(world.RaycastAll({0, 0}, {1, 0}, 3).size(), 1u);
    RaycastHit2D inside = world.Raycast({2, 0}, {1, 0});
    EXPECT_EQ(inside.collider, boxes[0]);
    EXPECT_EQ(inside.distance, 0);
    // At y 1 the ray passes above the boxes, whose tops are at 0.5.
    EXPECT_FALSE(world.Raycast({0, 1}, {1, 0}, 10));
}

TEST_F(QueryTest, QueriesSeeTransformsMovedThisFrame) {
    Collider2D* box = AddBox(h, "box", BoxSpec().Type(BodyType::Kinematic))->GetComponent<Collider2D>();
    h.Step();
    // No step follows this move, so the query itself has to bring the body up to date; otherwise
    // it would still find the box at the origin.
    box->transform()->SetPosition({10, 0, 0});
    EXPECT_EQ(World(h).OverlapPoint({10, 0}), box);
    EXPECT_EQ(World(h).OverlapPoint({0, 0}), nullptr);
}

}  // namespace
