/*
 * Keeps motor and limit settings in degrees and mirrors them into a Box2D revolute joint, which
 * works in radians. Setters store the value and then push it to the live joint, if there is one.
 * Create reads the same fields, so settings made earlier take effect when the joint is built.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/physics/B2Math.h"
#include "engine/physics/FiniteGuard.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HingeJoint2D)

b2RevoluteJoint* HingeJoint2D::revolute() const {
    // Create makes only revolute joints, so the downcast holds; null while no joint exists.
    return static_cast<b2RevoluteJoint*>(b2joint());
}

void HingeJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    ApplyMotor();
}

void HingeJoint2D::SetMotor(const JointMotor2D& motor) {
    if (!AcceptFinite(*this, "HingeJoint2D.SetMotor", {motor.motorSpeed, motor.maxMotorTorque})) return;
    motor_ = motor;
    ApplyMotor();
}

void HingeJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    ApplyLimits();
}

void HingeJoint2D::SetLimits(const JointAngleLimits2D& limits) {
    if (!AcceptFinite(*this, "HingeJoint2D.SetLimits", {limits.min, limits.max})) return;
    limits_ = limits;
    ApplyLimits();
}

float HingeJoint2D::jointAngle() const {
    return revolute() ? ToDegrees(revolute()->GetJointAngle()) : 0.f;
}
float HingeJoint2D::jointSpeed() const {
    return revolute() ? ToDegrees(revolute()->GetJointSpeed()) : 0.f;
}

float HingeJoint2D::GetMotorTorque(float timeStep) const {
    // Box2D takes the inverse step: 0.02 s is passed as 50.
    return revolute() && timeStep > 0 ? revolute()->GetMotorTorque(1 / timeStep) : 0.f;
}

void HingeJoint2D::ApplyMotor() {
    b2RevoluteJoint* j = revolute();
    if (!j) return;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(ToRadians(motor_.motorSpeed));
    j->SetMaxMotorTorque(motor_.maxMotorTorque);
    // Sleeping bodies are not solved, so both are woken for the motor to act.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void HingeJoint2D::ApplyLimits() {
    b2RevoluteJoint* j = revolute();
    if (!j) return;
    // Box2D needs lower <= upper: min 30 with max -10 becomes -10 to 30.
    j->SetLimits(ToRadians(std::min(limits_.min, limits_.max)),
                 ToRadians(std::max(limits_.min, limits_.max)));
    j->EnableLimit(useLimits_);
}

b2Joint* HingeJoint2D::Create(b2World& world, const Frame& frame) {
    b2RevoluteJointDef def;
    def.bodyA = frame.bodyA;
    def.bodyB = frame.bodyB;
    def.localAnchorA = frame.localAnchorA;
    def.localAnchorB = frame.localAnchorB;
    // The present relative angle becomes the zero for jointAngle and the limits. Any rebuild, such
    // as after SetAnchor, takes a new zero.
    def.referenceAngle = frame.bodyB->GetAngle() - frame.bodyA->GetAngle();
    def.collideConnected = frame.collideConnected;
    def.enableMotor = useMotor_;
    def.motorSpeed = ToRadians(motor_.motorSpeed);
    def.maxMotorTorque = motor_.maxMotorTorque;
    def.enableLimit = useLimits_;
    def.lowerAngle = ToRadians(std::min(limits_.min, limits_.max));
    def.upperAngle = ToRadians(std::max(limits_.min, limits_.max));
    return world.CreateJoint(&def);
}

}  // namespace engine
