/*
 * Exercises hinge joints in a running world: breaking by force and by torque, motor and limits,
 * changing a live joint, and connected bodies that are inactive or destroyed. The break tests load
 * the hinge with a force that grows by a known amount each step, so the step of the break and each
 * load before it can be worked out by hand. The other tests mostly switch gravity off or use
 * kinematic bodies, so that what moves is due to the joint.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PhysicsTestScene.h"
#include "engine/physics/HingeJoint2D.h"

using namespace physics_test;

namespace {

// Pulls its body down harder every step: 10 N more each time.
class GrowingLoad : public Component {
  public:
    int step = 0;
    void FixedUpdate() override {
        // Counted before the force is applied, so step n pulls with 10·n and the first step
        // already pulls with 10.
        ++step;
        gameObject()->GetComponent<RigidBody2D>()->AddForce({0, -10.f * static_cast<float>(step)});
    }
};

// Notes the step at which its object's joint broke, and the load of every step before.
class BreakWatch : public Component {
  public:
    GrowingLoad* load = nullptr;
    Ref<HingeJoint2D> joint;  // destroyed when it breaks
    int brokeAtStep = 0;
    int breaks = 0;
    std::vector<float> loads;
    // One physics step per frame: Update sees the step that just ran.
    void Update() override {
        // Skips the step of the break, when the joint is no longer live; OnJointBreak adds that
        // load instead. Together they leave one entry per step, so loads[i] belongs to step i + 1.
        if (joint && joint->live()) loads.push_back(joint->reactionForce().Length());
    }
    void OnJointBreak(Joint2D* broken) override {
        ++breaks;
        // The load has already counted the step that broke the joint.
        brokeAtStep = load->step;
        EXPECT_EQ(broken, joint.get());
        loads.push_back(broken->reactionForce().Length());  // still readable in the callback
    }
};

// Pins a box at its centre to the world.
HingeJoint2D* Pin(SceneObject* o) {
    // With no connected body set, the hinge holds the box to the world.
    return o->AddComponent<HingeJoint2D>();
}

struct BreakCase {
    const char* name;
    float breakForce;
    int breaksAtStep;  // 0: never within the run
};

class HingeBreak : public ::testing::TestWithParam<BreakCase> {};

// Held at rest, the hinge carries the weight plus the pull: 9.81 + 10·n newtons at step n.
TEST_P(HingeBreak, BreaksAtTheFirstStepWhoseLoadExceedsItsBreakForceAndCallsBackOnce) {
    // Equal to the fixed step, which gives the one step per frame that BreakWatch relies on.
    Harness h{0.02f};
    SceneObject* o = AddBox(h, "limb", BoxSpec());
    HingeJoint2D* hinge = Pin(o);
    hinge->SetBreakForce(GetParam().breakForce);
    auto* load = o->AddComponent<GrowingLoad>();
    auto* watch = o->AddComponent<BreakWatch>();
    watch->load = load;
    watch->joint = hinge;
    // Empties itself when the joint is destroyed, where the raw pointer would dangle.
    Ref<HingeJoint2D> ref = hinge;
    h.Step(20);

    EXPECT_EQ(watch->brokeAtStep, GetParam().breaksAtStep);
    EXPECT_EQ(watch->breaks, GetParam().breaksAtStep ? 1 : 0);
    for (size_t i = 0; i < watch->loads.size(); ++i) {
        // For i = 0 this is 9.81 + 10 = 19.81, the load of step 1.
        float expected = 9.81f + 10.f * static_cast<float>(i + 1);
        EXPECT_NEAR(watch->loads[i], expected, 1e-2f) << "step " << i + 1;
        // Only the entry of the breaking step may exceed the limit; an earlier one would mean that
        // the joint broke too late.
        bool last = static_cast<int>(i + 1) == GetParam().breaksAtStep;
        if (!last) {
            EXPECT_LE(watch->loads[i], GetParam().breakForce) << "step " << i + 1;
        }
    }
    if (GetParam().breaksAtStep) {
        EXPECT_GT(watch->loads.back(), GetParam().breakForce);
        EXPECT_FALSE(ref) << "a broken joint is destroyed";
        EXPECT_LT(o->transform()->position().y, -0.1f) << "and lets go";
    } else {
        EXPECT_TRUE(ref && ref->live());
        EXPECT_NEAR(o->transform()->position().y, 0, 1e-3f);
    }
}

// For 105, step 9 loads 99.81 and holds, step 10 loads 109.81 and breaks. For 150, the loads are
// 149.81 at step 14 and 159.81 at step 15. Twenty steps reach only 209.81, so 1600 never breaks,
// while 5 is below the first load.
INSTANTIATE_TEST_SUITE_P(Thresholds, HingeBreak,
                         ::testing::Values(BreakCase{"Trap1600", 1600, 0}, BreakCase{"At105", 105, 10},
                                           BreakCase{"At150", 150, 15}, BreakCase{"BelowTheFirstLoad", 5, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HingeJoint, ChangingTheBreakForceOfALiveJointTakesEffectAtTheNextStep) {
    Harness h{0.02f};
    SceneObject* o = AddBox(h, "limb", BoxSpec());
    HingeJoint2D* hinge = Pin(o);
    PhysicsRecorder* seen = Record(o);
    h.Step(5);
    hinge->SetBreakForce(10);  // above the 9.81 N weight
    h.Step(5);
    EXPECT_EQ(seen->jointBreaks, 0);
    // Now any load is too much, so the weight alone breaks it at the next step.
    hinge->SetBreakForce(0);
    h.Step();
    EXPECT_EQ(seen->jointBreaks, 1);
    // The joint is gone, so no second callback may come.
    h.Step(5);
    EXPECT_EQ(seen->jointBreaks, 1);
}

TEST(HingeJoint, BreakTorqueIsComparedWithTheTorqueTheJointPassesOn) {
    Harness h{0.02f};
    World(h).SetGravity({0, 0});
    // The inertia is 10 * (16 + 1) / 12, about 14.2. A torque of 50 then adds only some 40 degrees
    // per second in 0.2 s, so the motor is nowhere near 720 and still pushes at full strength when
    // the limit drops.
    SceneObject* arm = AddBox(h, "arm", BoxSpec().Size({4, 1}).Mass(10));  // slow to spin up
    HingeJoint2D* hinge = Pin(arm);
    hinge->SetMotor({720, 50});  // far from its speed: it pushes with all of its 50 N·m
    hinge->SetUseMotor(true);
    hinge->SetBreakTorque(60);
    PhysicsRecorder* seen = Record(arm);
    h.Advance(0.2f);
    EXPECT_EQ(seen->jointBreaks, 0);
    // The motor's 50 passed below the limit of 60 and now exceeds 40.
    hinge->SetBreakTorque(40);
    h.Step();
    EXPECT_EQ(seen->jointBreaks, 1);
}

struct MotorCase {
    const char* name;
    bool limits;
    float expectedAngle;
};

class HingeMotor : public ::testing::TestWithParam<MotorCase> {};

TEST_P(HingeMotor, SpeedsAndLimitsAreInDegrees) {
    Harness h{0.02f};
    World(h).SetGravity({0, 0});
    SceneObject* wheel = AddBox(h, "wheel", BoxSpec());
    HingeJoint2D* hinge = Pin(wheel);
    // At 90 degrees per second the wheel turns 90 degrees in the second below. The torque of 1000
    // is ample for a unit box, so the time to reach speed hardly counts.
    hinge->SetMotor({90, 1000});
    hinge->SetUseMotor(true);
    // Set in both cases but only switched on in one, so the free wheel also shows that unused
    // limits do nothing. The limited one stops at 45.
    hinge->SetLimits({-20, 45});
    hinge->SetUseLimits(GetParam().limits);
    h.Advance(1);
    EXPECT_NEAR(wheel->transform()->rotation(), GetParam().expectedAngle, 1.5f);
    EXPECT_NEAR(hinge->jointAngle(), GetParam().expectedAngle, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Motors, HingeMotor,
                         ::testing::Values(MotorCase{"Free", false, 90}, MotorCase{"Limited", true, 45}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HingeJoint, ConnectedBodyAndAnchorOfALiveJointCanChange) {
    Harness h{0.02f};
    World(h).SetGravity({0, 0});
    // Kinematic, so the joint cannot drag the bodies it is connected to.
    SceneObject* a = AddBox(h, "a", BoxSpec().At({0, 0}).Type(BodyType::Kinematic));
    SceneObject* b = AddBox(h, "b", BoxSpec().At({3, 0}).Type(BodyType::Kinematic));
    SceneObject* limb = AddBox(h, "limb", BoxSpec().At({1, 0}));
    auto* hinge = limb->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({-0.5f, 0});
    hinge->SetConnectedBody(a->GetComponent<RigidBody2D>());
    // The anchor is the limb's left edge, x = 1 - 0.5 = 0.5, and a is at the origin.
    EXPECT_NEAR(hinge->connectedAnchor().x, 0.5f, 1e-5f) << "auto-configured from the anchor";

    limb->transform()->SetPosition({2.5f, 0, 0});
    hinge->SetConnectedBody(b->GetComponent<RigidBody2D>());
    // The anchor changes after the connection, so the connected anchor has to be worked out again:
    // 2.5 + 0.5 = 3 in the world, 0 relative to b.
    hinge->SetAnchor({0.5f, 0});  // now pinned at (3, 0): b's centre
    EXPECT_NEAR(hinge->connectedAnchor().x, 0, 1e-5f);
    b->GetComponent<RigidBody2D>()->SetVelocity({0, 1});
    h.Advance(1);
    Vec2 pin = limb->transform()->TransformPoint({0.5f, 0});
    Vec2 centre = b->transform()->position().xy();
    EXPECT_NEAR((pin - centre).Length(), 0, 1e-2f) << "follows b, not a";
}

TEST(HingeJoint, AJointToABodyNotActiveYetWaitsForIt) {
    Harness h{0.02f};
    World(h).SetGravity({0, 0});
    SceneObject* weapon = h.Create("weapon");
    // Deactivated before its components are added, so its body never gets to be active.
    weapon->SetActive(false);
    weapon->transform()->SetPosition({1, 0, 0});
    weapon->AddComponent<RigidBody2D>();
    weapon->AddComponent<BoxCollider2D>();
    SceneObject* spare = h.Create("spare");
    spare->SetActive(false);
    spare->AddComponent<RigidBody2D>();
    SceneObject* hand = AddBox(h, "hand", BoxSpec().Type(BodyType::Kinematic));
    auto* hinge = hand->AddComponent<HingeJoint2D>();
    // One to the right of the hand, which is the weapon's centre.
    hinge->SetAnchor({1, 0});
    hinge->SetConnectedBody(spare->GetComponent<RigidBody2D>());
    EXPECT_FALSE(hinge->live());
    h.scene().Destroy(spare);  // never woke: nothing of it is left in the world
    h.Step(2);
    EXPECT_FALSE(hinge->live());

    hinge->SetConnectedBody(weapon->GetComponent<RigidBody2D>());
    // Connecting alone is not enough: the joint keeps waiting while the weapon is inactive.
    h.Step();
    EXPECT_FALSE(hinge->live());
    weapon->SetActive(true);
    h.Step();
    EXPECT_TRUE(hinge->live());
    hand->GetComponent<RigidBody2D>()->SetAngularVelocity(90);
    h.Advance(1);
    // A quarter turn in one second takes the weapon from (1, 0) to (0, 1).
    EXPECT_NEAR(weapon->transform()->position().y, 1, 0.02f) << "swung round with the hand";
}

TEST(HingeJoint, AJointWhoseConnectedBodyIsDestroyedLetsGo) {
    Harness h{0.02f};
    SceneObject* segment = AddBox(h, "segment", BoxSpec().At({0, 0}).Type(BodyType::Kinematic));
    SceneObject* next = AddBox(h, "next", BoxSpec().At({0, -1}));
    auto* hinge = next->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({0, 0.5f});
    hinge->SetConnectedBody(segment->GetComponent<RigidBody2D>());
    h.Step(10);
    // Free fall over these 10 steps would be about 0.2, so the hinge is holding.
    EXPECT_NEAR(next->transform()->position().y, -1, 1e-2f);
    h.scene().Destroy(segment);
    h.Advance(0.5f);
    // The hinge component outlives the body it was connected to and merely stops being live,
    // unlike a broken joint, which is destroyed.
    EXPECT_FALSE(hinge->live());
    // Half a second of free fall is about 1.2, which takes it from -1 to roughly -2.2.
    EXPECT_LT(next->transform()->position().y, -1.5f);
}

}  // namespace
