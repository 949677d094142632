/*
 * Drives a car through its wheel hinges: Start holds the bodies still, MoveCar sets the motors and
 * releases them, and a player contact ends the drive through StopMoveCar.
 */
#include "game/Trap/MoveTrap/MoveCarTrap.h"

#include "engine/physics/Collision2D.h"
#include "game/Player/Tags.h"

namespace game {

void MoveCarTrap::Start() {
    for (auto& body : rbs) {
        if (!body) continue;
        body->SetVelocity({});
        // Takes the bodies out of the simulation so that nothing moves before the motors are set.
        body->SetSimulated(false);
    }
    MoveCar();
}

void MoveCarTrap::MoveCar() {
    motor = engine::JointMotor2D{-speed, MaxMotorTorque};
    for (engine::HingeJoint2D* wheel : {afterWheel.get(), frontWheel.get()}) {
        if (!wheel) continue;
        wheel->SetUseMotor(true);
        wheel->SetMotor(motor);
    }
    // Comes last, so the wheels already have their motors when the bodies start to move.
    for (auto& body : rbs)
        if (body) body->SetSimulated(true);
}

void MoveCarTrap::StopMoveCar() {
    // Only the motor is switched off; the hinge still holds the wheel, and MoveCar can start it
    // again.
    if (afterWheel) afterWheel->SetUseMotor(false);
    if (frontWheel) frontWheel->SetUseMotor(false);
}

void MoveCarTrap::OnCollisionEnter(const engine::Collision2D& collision) {
    engine::SceneObject* other = collision.gameObject();
    if (!other || !other->CompareTag(Tags::Player)) return;
    if (impactFx) impactFx->SetActive(true);
    StopMoveCar();
}

ENGINE_REGISTER_COMPONENT(MoveCarTrap)

}  // namespace game
