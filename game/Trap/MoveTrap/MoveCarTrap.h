#pragma once
// A car driven by motors on its two wheel hinges. It starts from rest on its first frame; the first
// touch of the ragdoll (and every touch after it) shows the impact effect and cuts the motors, so the car
// rolls on freely.
#include <vector>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

class MoveCarTrap : public engine::Component {
  public:
    static constexpr float MaxMotorTorque = 10000;

    float speed = 1500;  // degrees per second of the wheels; the motors turn at -speed
    engine::Ref<engine::HingeJoint2D> afterWheel, frontWheel;
    std::vector<engine::Ref<engine::RigidBody2D>> rbs;  // the car's bodies
    engine::Ref<engine::SceneObject> impactFx;
    engine::JointMotor2D motor;  // the motor last applied to both wheels

    void MoveCar();
    void StopMoveCar();

    void Start() override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("speed", &MoveCarTrap::speed);
        f.Field("afterWheel", &MoveCarTrap::afterWheel);
        f.Field("frontWheel", &MoveCarTrap::frontWheel);
        f.Field("rbs", &MoveCarTrap::rbs);
        f.Field("impactFx", &MoveCarTrap::impactFx);
        f.Field("motor", &MoveCarTrap::motor);
        f.Method("MoveCar", &MoveCarTrap::MoveCar);
        f.Method("StopMoveCar", &MoveCarTrap::StopMoveCar);
    }
};

}  // namespace game
