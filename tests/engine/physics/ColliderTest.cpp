/*
 * Checks that colliders occupy the right area of the physics world and keep doing so as their
 * objects change. The parameterised test builds one shape per case and probes it with points just
 * inside and just outside, so a wrong scale, rotation or offset flips an answer. The other tests
 * follow a collider over time: moved as the child of a body, gaining and losing a body, and shrunk
 * until no shape is left. Point queries on the world are the main evidence, since they show where
 * the shape really is.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestScene.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace physics_test;

namespace {

// build sets up the transform and collider on an inactive object. The points are in world space,
// so they must already include the rotation, scale or offset that build applies.
struct ShapeCase {
    const char* name;
    std::function<void(SceneObject*)> build;
    std::vector<Vec2> inside;
    std::vector<Vec2> outside;
};

class ColliderShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ColliderShape, AnswersPointQueriesWithItsTransformApplied) {
    Harness h{0.02f};
    SceneObject* o = h.Create("shape");
    // Activation comes after build, so the shape is made from the finished settings. No step
    // follows, so activation alone must put it into the world.
    o->SetActive(false);
    GetParam().build(o);
    o->SetActive(true);
    PhysicsWorld& world = h.scene().System<PhysicsWorld>();
    for (Vec2 p : GetParam().inside) EXPECT_NE(world.OverlapPoint(p), nullptr) << p.x << ", " << p.y;
    for (Vec2 p : GetParam().outside) EXPECT_EQ(world.OverlapPoint(p), nullptr) << p.x << ", " << p.y;
}

// An L: a 2 by 2 square without its upper right quarter. The point (1.5, 1.5) lies in that notch
// and would count as inside if the outline were replaced by its convex hull.
const std::vector<Vec2> kLOutline{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

INSTANTIATE_TEST_SUITE_P(
    Kinds, ColliderShape,
    ::testing::Values(ShapeCase{"RotatedBox",
                                [](SceneObject* o) {
                                    // A quarter turn makes the 2 by 1 box 1 wide and 2 tall, so
                                    // (0, 0.9) is inside and (0.9, 0) is not.
                                    o->transform()->SetRotation(90);
                                    o->AddComponent<BoxCollider2D>()->SetSize({2, 1});
                                },
                                {{0, 0.9f}, {0.4f, -0.9f}},
                                {{0.9f, 0}, {0, 1.1f}}},
                      ShapeCase{"OffsetBox",
                                [](SceneObject* o) {
                                    // The offset moves the shape away from the object's own
                                    // position, so the origin has to be empty.
                                    o->AddComponent<BoxCollider2D>()->SetOffset({3, 0});
                                },
                                {{3.4f, 0.4f}},
                                {{0, 0}}},
                      ShapeCase{"StretchedCircleTakesTheLargerScale",
                                [](SceneObject* o) {
                                    // A circle stays a circle under uneven scale and uses the
                                    // larger factor. The point (0, 0.9) is inside for that reason;
                                    // an ellipse stretched only along x would miss it.
                                    o->transform()->SetLocalScale({2, 1, 1});
                                    o->AddComponent<CircleCollider2D>();
                                },
                                {{0.9f, 0}, {0, 0.9f}},
                                {{1.1f, 0}}},
                      ShapeCase{"VerticalCapsule",
                                [](SceneObject* o) {
                                    // The end caps have radius 0.5 and centres at y = 1 and y =
                                    // -1. The corner point (0.45, 1.45) is about 0.64 from the
                                    // upper centre, so it is outside, though a 1 by 3 box would
                                    // contain it.
                                    o->AddComponent<CapsuleCollider2D>()->SetSize({1, 3});
                                },
                                {{0, 1.45f}, {0.45f, 0}, {0, -1.45f}},
                                {{0.45f, 1.45f}, {0, 1.55f}, {0.55f, 0}}},
                      ShapeCase{"StretchedHorizontalCapsuleKeepsRoundEnds",
                                [](SceneObject* o) {
                                    // The scaled capsule is 2 by 0.5, with caps of radius 0.25
                                    // centred at x = 0.75 and x = -0.75. The point (0.95, 0.2) is
                                    // about 0.28 from the nearer centre and so outside, which it
                                    // would not be if the round ends were stretched too.
                                    o->transform()->SetLocalScale({2, 1, 1});
                                    auto* capsule = o->AddComponent<CapsuleCollider2D>();
                                    capsule->SetDirection(CapsuleDirection2D::Horizontal);
                                    capsule->SetSize({1, 0.5f});
                                },
                                {{0.95f, 0}, {0, 0.2f}},
                                {{0.95f, 0.2f}, {1.05f, 0}}},
                      ShapeCase{
                          "ConcavePolygon",
                          [](SceneObject* o) { o->AddComponent<PolygonCollider2D>()->SetPoints(kLOutline); },
                          {{0.5f, 1.5f}, {1.5f, 0.5f}, {0.5f, 0.5f}},
                          {{1.5f, 1.5f}, {2.5f, 0.5f}}},
                      ShapeCase{"MirroredPolygon",
                                [](SceneObject* o) {
                                    // Mirroring flips x, so the L now covers negative x, its notch
                                    // is at (-1.5, 1.5), and (0.5, 0.5) is empty.
                                    o->transform()->SetLocalMirrored(true);
                                    o->AddComponent<PolygonCollider2D>()->SetPoints(kLOutline);
                                },
                                {{-0.5f, 1.5f}, {-1.5f, 0.5f}},
                                {{-1.5f, 1.5f}, {0.5f, 0.5f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Collider, AChildColliderMovesWithItsBodyAndWithItsOwnObject) {
    Harness h{0.02f};
    // Without gravity the body stays put, so the expected points depend only on the moves made
    // here.
    h.scene().System<PhysicsWorld>().SetGravity({0, 0});
    SceneObject* body = h.Create("body");
    body->AddComponent<RigidBody2D>();
    SceneObject* part =
        AddBox(h, "part", BoxSpec().At({2, 0}).Size({0.5f, 0.5f}).NoBody(), body->transform());
    PhysicsWorld& world = h.scene().System<PhysicsWorld>();
    EXPECT_EQ(world.OverlapPoint({2, 0}), part->GetComponent<Collider2D>());
    // Moving the part by its own transform shows in the next query without a step.
    part->transform()->SetLocalPosition({3, 0, 0});
    EXPECT_EQ(world.OverlapPoint({3, 0}), part->GetComponent<Collider2D>());
    EXPECT_EQ(world.OverlapPoint({2, 0}), nullptr);
    // The part sits at (3, 0) in the body's space, so a quarter turn about the body's origin takes
    // it to (0, 3).
    body->transform()->SetRotation(90);
    h.Step();
    EXPECT_EQ(world.OverlapPoint({0, 3}), part->GetComponent<Collider2D>());
    // Spinning about its centre of mass (the part's centre, its only shape) carries the part along.
    body->GetComponent<RigidBody2D>()->SetAngularDrag(0);
    body->GetComponent<RigidBody2D>()->SetAngularVelocity(90);
    h.Advance(1);
    // The body's origin moves while it spins about another point, so the place to probe is worked
    // out from its transform. One second at 90 degrees per second, on top of the 90 set earlier,
    // gives the 180 checked below.
    Vec2 at = body->transform()->TransformPoint({3, 0});
    EXPECT_EQ(world.OverlapPoint(at), part->GetComponent<Collider2D>());
    EXPECT_NEAR(part->transform()->rotation(), 180, 1);
}

TEST(Collider, AddingABodyAdoptsTheCollidersAndRemovingItLeavesThemStatic) {
    Harness h{0.02f};
    SceneObject* crate = AddBox(h, "crate", BoxSpec().At({0, 5}).NoBody());
    auto* collider = crate->GetComponent<Collider2D>();
    // A collider without a body is static, so five frames of gravity leave it at height 5.
    h.Step(5);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    EXPECT_EQ(crate->transform()->position().y, 5);

    auto* body = crate->AddComponent<RigidBody2D>();
    EXPECT_EQ(collider->attachedRigidbody(), body);
    h.Step(10);
    float fallen = crate->transform()->position().y;
    EXPECT_LT(fallen, 5);

    h.scene().Destroy(body);
    h.Step();  // the body goes at the end of this frame
    // The body is still there during that last frame and may move the crate, so the resting height
    // is read only after the step.
    fallen = crate->transform()->position().y;
    h.Step(10);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    EXPECT_EQ(crate->transform()->position().y, fallen);
    // The collider must also remain in the world at the height where the crate stopped, not just
    // lose its body.
    EXPECT_EQ(h.scene().System<PhysicsWorld>().OverlapPoint({0, fallen}), collider);
}

TEST(Collider, AShapeScaledToNothingLeavesTheWorldAndSaysSoOnce) {
    Harness h{0.02f};
    SceneObject* o = AddBox(h, "shrinking", BoxSpec().NoBody());
    auto* collider = o->GetComponent<Collider2D>();
    // At a thousandth of its size the box is too small for a usable shape, so the collider leaves
    // the world, though the component stays on the object.
    o->transform()->SetLocalScale({0.001f, 0.001f, 1});
    h.Step();
    EXPECT_FALSE(collider->inWorld());
    // A second change of scale makes the collider try again and fail again. The warning count must
    // stay at 1, or an object shrinking over many frames would fill the log.
    o->transform()->SetLocalScale({0.0001f, 0.0001f, 1});
    h.Step();
    EXPECT_EQ(h.log().Count("BoxCollider2D on 'shrinking' has no shape of usable size"), 1);
    // Leaving the world is not final: a usable scale brings the shape back on the next step.
    o->transform()->SetLocalScale({1, 1, 1});
    h.Step();
    EXPECT_TRUE(collider->inWorld());
}

}  // namespace
