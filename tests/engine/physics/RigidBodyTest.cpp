/*
 * Checks how a rigid body moves and what it keeps: forces, drag, mass, queued moves, changes of
 * type, leaving the simulation, and the link with its transform. A typical test builds a box with
 * AddBox, changes the body, steps the harness and compares the result with a value worked out by
 * hand for steps of 0.02 s. Gravity is switched off where it would blur that value and left on
 * where falling is part of what is checked.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"

using namespace physics_test;

namespace {

class RigidBodyTest : public ::testing::Test {
  protected:
    Harness h{0.02f};  // one physics step per frame
};

// The expected velocity is push / mass for an impulse and push * 0.02 / mass for a force: 1200 *
// 0.02 / 4 = 6.
struct PushCase {
    const char* name;
    ForceMode2D mode;
    float push;
    float mass;
    float velocityAfterOneStep;
};

class RigidBodyPush : public RigidBodyTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(RigidBodyPush, ImpulsesActAtOnceAndForcesForOneStep) {
    const PushCase& c = GetParam();
    World(h).SetGravity({0, 0});
    auto* body = AddBox(h, "b", BoxSpec().Mass(c.mass))->GetComponent<RigidBody2D>();
    body->AddForce({c.push, 0}, c.mode);
    // Only an impulse shows before a step has run; a force needs the step's duration to act.
    if (c.mode == ForceMode2D::Impulse) {
        EXPECT_FLOAT_EQ(body->velocity().x, c.velocityAfterOneStep);
    }
    h.Step();
    EXPECT_NEAR(body->velocity().x, c.velocityAfterOneStep, 1e-4f);
    h.Step(3);  // a force is cleared after its step
    EXPECT_NEAR(body->velocity().x, c.velocityAfterOneStep, 1e-4f);
    // Four steps at full speed, for example 8 * 0.02 * 4 = 0.64. This holds for forces as well
    // because the step updates the velocity before it moves the body, so the first step already
    // travels at the new speed.
    EXPECT_NEAR(body->position().x, c.velocityAfterOneStep * 0.02f * 4, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, RigidBodyPush,
                         ::testing::Values(PushCase{"Impulse8", ForceMode2D::Impulse, 8, 1, 8},
                                           PushCase{"Impulse8OnTwoKilograms", ForceMode2D::Impulse, 8, 2, 4},
                                           PushCase{"Force1200", ForceMode2D::Force, 1200, 1, 24},
                                           PushCase{"Force1200OnFourKilograms", ForceMode2D::Force, 1200, 4,
                                                    6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidBodyTest, DragDividesVelocityByOnePlusStepTimesDrag) {
    World(h).SetGravity({0, 0});
    auto* body = AddBox(h, "b", BoxSpec())->GetComponent<RigidBody2D>();
    body->SetLinearDrag(2);
    body->SetAngularDrag(5);
    body->SetVelocity({10, 0});
    body->SetAngularVelocity(90);
    h.Step();
    // 10 / 1.04 is about 9.615. The simpler form 10 * (1 - 0.04) gives 9.6, which is well outside
    // the tolerance, so the test tells the two formulas apart.
    EXPECT_NEAR(body->velocity().x, 10 / (1 + 0.02f * 2), 1e-4f);
    EXPECT_NEAR(body->angularVelocity(), 90 / (1 + 0.02f * 5), 1e-3f);
}

TEST_F(RigidBodyTest, MassStaysWhatWasSetAcrossShapeAndTypeChanges) {
    SceneObject* o = AddBox(h, "b", BoxSpec().Mass(3));
    auto* body = o->GetComponent<RigidBody2D>();
    EXPECT_FLOAT_EQ(body->mass(), 3);
    // The area goes from 1 to 2, so a mass derived from a fixed density would double here.
    o->GetComponent<BoxCollider2D>()->SetSize({4, 0.5f});
    EXPECT_FLOAT_EQ(body->mass(), 3);
    // Box2D gives a kinematic body no mass, so the way there and back checks that the set value is
    // restored.
    body->SetBodyType(BodyType::Kinematic);
    body->SetBodyType(BodyType::Dynamic);
    EXPECT_FLOAT_EQ(body->mass(), 3);
    // Inertia follows the shape: a 4 x 0.5 box of 3 kg.
    EXPECT_NEAR(body->inertia(), 3 * (16 + 0.25f) / 12, 1e-4f);
}

struct MoveCase {
    const char* name;
    BodyType type;
};

class RigidBodyMove : public RigidBodyTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(RigidBodyMove, MovesLandAtTheNextStepAndLeaveTheVelocityAsItWas) {
    auto* body = AddBox(h, "b", BoxSpec().At({1, 2}).Type(GetParam().type))->GetComponent<RigidBody2D>();
    body->SetAngularVelocity(0);
    body->MoveRotation(30);
    body->MoveRotation(75);  // only the last call counts
    body->MovePosition({1.5f, 2.25f});
    // The moves are only queued: until the step runs, the rotation reads as before.
    EXPECT_FLOAT_EQ(body->rotation(), 0);
    h.Step();
    EXPECT_NEAR(body->rotation(), 75, 1e-3f);
    EXPECT_NEAR(body->transform()->rotation(), 75, 1e-3f);
    EXPECT_NEAR(body->position().x, 1.5f, 1e-4f);
    // In the dynamic case gravity's speed of 0.196 would carry the body another 0.004 down in this
    // step, so the target has to win over it to stay within the tolerance.
    EXPECT_NEAR(body->position().y, 2.25f, 1e-4f);
    // Turning 75 degrees in one step amounts to 3750 degrees per second; none of that may remain
    // afterwards.
    EXPECT_NEAR(body->angularVelocity(), 0, 1e-3f);
    if (GetParam().type == BodyType::Kinematic) {
        EXPECT_NEAR(body->velocity().Length(), 0, 1e-4f);
    } else {
        EXPECT_NEAR(body->velocity().y, -9.81f * 0.02f, 1e-3f) << "only gravity's share stays";
    }
}

INSTANTIATE_TEST_SUITE_P(Types, RigidBodyMove,
                         ::testing::Values(MoveCase{"Kinematic", BodyType::Kinematic},
                                           MoveCase{"Dynamic", BodyType::Dynamic}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidBodyTest, KinematicBecomesDynamicMidRunWithoutLosingItsContacts) {
    SceneObject* platform = AddBox(h, "platform", BoxSpec().Size({4, 0.5f}).Type(BodyType::Kinematic));
    // The platform's top is at 0.25 and the crate's half height is 0.5, so the crate would just
    // touch at 0.74 + 0.01. Starting 0.01 lower makes the contact begin straight away.
    SceneObject* crate = AddBox(h, "crate", BoxSpec().At({0, 0.74f}));
    PhysicsRecorder* seen = Record(crate);
    h.Step(20);
    EXPECT_NEAR(platform->transform()->position().y, 0, 1e-6f) << "kinematic bodies ignore gravity";
    ASSERT_EQ(seen->Count("CollisionEnter platform"), 1);

    platform->GetComponent<RigidBody2D>()->SetBodyType(BodyType::Dynamic);
    h.Step(20);
    // Twenty steps are 0.4 s of free fall, about 0.8 m, so -0.5 leaves some room.
    EXPECT_LT(platform->transform()->position().y, -0.5f);
    EXPECT_EQ(seen->Count("CollisionEnter platform"), 1);
    EXPECT_EQ(seen->Count("CollisionExit platform"), 0);
    // Of the 40 steps one brings the enter, which leaves at most 39 stays; 38 allows for a single
    // one missing.
    EXPECT_GE(seen->Count("CollisionStay platform"), 38) << "no gap in the stays across the switch";
}

TEST_F(RigidBodyTest, ABodyOutOfTheSimulationKeepsItsPlaceAndVelocityAndWakesWhenBack) {
    auto* body = AddBox(h, "b", BoxSpec())->GetComponent<RigidBody2D>();
    h.Step(10);
    Vec2 at = body->position();
    Vec2 velocity = body->velocity();
    body->SetSimulated(false);
    h.Step(10);
    EXPECT_EQ(body->position(), at);
    EXPECT_EQ(body->velocity(), velocity);
    body->SetSimulated(true);
    EXPECT_TRUE(body->IsAwake());
    h.Step();
    // If the kept velocity is applied and gravity is added to it, the body drops further than that
    // velocity alone would take it; the small term absorbs rounding.
    EXPECT_LT(body->position().y, at.y + velocity.y * 0.02f + 1e-4f);
}

TEST_F(RigidBodyTest, MovingTheTransformTeleportsTheBodyAndWakesIt) {
    SceneObject* o = AddBox(h, "b", BoxSpec().Type(BodyType::Kinematic));
    auto* body = o->GetComponent<RigidBody2D>();
    // Box2D lets a body sleep after half a second at rest, so one second is enough. The assertion
    // below makes sure the later check really sees a wake-up.
    h.Advance(1);  // asleep by now
    ASSERT_FALSE(body->IsAwake());
    o->transform()->SetPosition({3, 4, 1});
    o->transform()->SetRotation(45);
    h.Step();
    EXPECT_EQ(body->position(), Vec2(3, 4));
    EXPECT_NEAR(body->rotation(), 45, 1e-4f);
    EXPECT_FLOAT_EQ(o->transform()->position().z, 1) << "physics keeps the depth";
    EXPECT_TRUE(body->IsAwake());
}

TEST_F(RigidBodyTest, AChildBodyKeepsItsOwnPathWhenItsParentBodyMoves) {
    SceneObject* parent = AddBox(h, "parent", BoxSpec().Type(BodyType::Kinematic));
    SceneObject* child = AddBox(h, "child", BoxSpec().At({0, 3}), parent->transform());
    parent->GetComponent<RigidBody2D>()->SetVelocity({5, 0});
    // Ten steps of 0.02 s at 5 m/s move the parent by 1. The child has a body of its own, so its
    // world x must stay 0, which means its offset from the parent has to change to make up for the
    // parent's motion.
    h.Step(10);
    EXPECT_NEAR(parent->transform()->position().x, 1, 1e-4f);
    EXPECT_NEAR(child->transform()->position().x, 0, 1e-4f) << "not dragged along by its parent's transform";
    EXPECT_LT(child->transform()->position().y, 3);
}

}  // namespace
