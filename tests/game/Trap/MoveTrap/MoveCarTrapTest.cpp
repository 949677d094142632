// The car: wheel motors on from the start, and off for good at every touch of the ragdoll, which shows
// the impact effect each time.
#include "game/Trap/MoveTrap/MoveCarTrap.h"

#include "../TrapFixture.h"

namespace game::test {
namespace {

// The car is one body with two wheel bodies hinged to it. The hinges belong to the wheels, so the
// motors are read there and not on the car. The leg waits at y = 6, clear of the car, and the
// effect starts inactive so that a touch has something to switch on.
class MoveCarTrapTest : public TrapTest {
  protected:
    void SetUp() override {
        Spawn("Level/Road", R"({"name": "Road", "children": [
            {"name": "Car", "id": "car", "components": [{"type": "RigidBody2D"},
                {"type": "BoxCollider2D", "size": [2, 0.6]},
                {"type": "MoveCarTrap", "speed": 600, "afterWheel": "#rear:HingeJoint2D",
                 "frontWheel": "#front:HingeJoint2D",
                 "rbs": ["#car:RigidBody2D", "#rear:RigidBody2D", "#front:RigidBody2D"], "impactFx": "#fx"}],
             "children": [
                {"name": "Rear", "id": "rear", "transform": {"position": [-0.7, -0.4]},
                 "components": [{"type": "RigidBody2D"}, {"type": "CircleCollider2D", "radius": 0.3},
                                {"type": "HingeJoint2D", "connectedBody": "#car"}]},
                {"name": "Front", "id": "front", "transform": {"position": [0.7, -0.4]},
                 "components": [{"type": "RigidBody2D"}, {"type": "CircleCollider2D", "radius": 0.3},
                                {"type": "HingeJoint2D", "connectedBody": "#car"}]},
                {"name": "Fx", "id": "fx", "active": false}]},
            )" + Part("Leg", {0, 6}) +
                                "]}");
        h.Step();
    }
    engine::HingeJoint2D* Wheel(const char* name) {
        return Get<engine::HingeJoint2D>(std::string("Road/Car/") + name);
    }
    // One full touch: the leg is put just above the car's box, whose top is 0.3 over its centre,
    // then taken away again. Without the second half the leg would stay in contact, and the next
    // call would not begin a new touch.
    void Touch() {
        Place("Road/Leg", {0, 0.45f});
        h.Step(3);
        Place("Road/Leg", {0, 6});
        h.Step(3);
    }
};

TEST_F(MoveCarTrapTest, DrivesFromTheStartAndCoastsAfterEveryTouchOfTheRagdoll) {
    for (const char* wheel : {"Rear", "Front"}) {
        EXPECT_TRUE(Wheel(wheel)->useMotor()) << wheel;
        // The motor gets the negated speed: 600 in the level data becomes -600 on both wheels.
        EXPECT_FLOAT_EQ(Wheel(wheel)->motor().motorSpeed, -600) << wheel;
        EXPECT_FLOAT_EQ(Wheel(wheel)->motor().maxMotorTorque, 10000) << wheel;
    }
    EXPECT_TRUE(Get<engine::RigidBody2D>("Road/Car")->simulated());

    Touch();
    EXPECT_TRUE(Find("Road/Car/Fx")->activeSelf());
    EXPECT_FALSE(Wheel("Rear")->useMotor());
    EXPECT_FALSE(Wheel("Front")->useMotor());

    // Hidden by hand, because an effect still showing from the first touch would let the next
    // check pass without a second reaction.
    Find("Road/Car/Fx")->SetActive(false);
    Touch();
    EXPECT_TRUE(Find("Road/Car/Fx")->activeSelf()) << "every touch shows the impact again";
    // The second touch must leave the motor off; a trap that toggled it would start the car again
    // here.
    EXPECT_FALSE(Wheel("Rear")->useMotor());
}

}  // namespace
}  // namespace game::test
