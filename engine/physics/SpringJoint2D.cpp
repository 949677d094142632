/*
 * Runs a Box2D distance joint as a soft spring while the frequency is above zero and as a rigid
 * rod at zero. Create builds the joint from the frame's anchors and the stored settings, and the
 * distance and frequency setters also update a joint that already exists. Creation leaves
 * stiffness and damping at zero: BeforeStep works them out for the step length, from the effective
 * mass at the anchors' current places.
 */
#include "engine/physics/SpringJoint2D.h"

#include <box2d/b2_distance_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/physics/FiniteGuard.h"
#include "engine/physics/SpringTuning.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpringJoint2D)

namespace {
constexpr float kMinDistance = 0.005f;
// Far enough never to be reached, finite so that Box2D's limit terms stay finite when both ends are
// immovable (0 × ∞ would poison the velocities).
constexpr float kUnboundedLength = 1e5f;
}  // namespace

b2DistanceJoint* SpringJoint2D::spring() const {
    return static_cast<b2DistanceJoint*>(b2joint());
}

void SpringJoint2D::SetDistance(float distance) {
    if (!AcceptFinite(*this, "SpringJoint2D.SetDistance", {distance})) return;
    distance_ = std::max(distance, kMinDistance);
    if (!spring()) return;
    spring()->SetLength(distance_);
    ApplyLengths();
}

void SpringJoint2D::SetFrequency(float hz) {
    if (!AcceptFinite(*this, "SpringJoint2D.SetFrequency", {hz})) return;
    frequency_ = std::max(hz, 0.f);
    ApplyLengths();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    // Nothing is pushed to the joint here: the next BeforeStep reads the new ratio, and
    // SpringTuning raises one that is too low, negatives included.
    if (AcceptFinite(*this, "SpringJoint2D.SetDampingRatio", {ratio})) dampingRatio_ = ratio;
}

// The soft path of b2DistanceJoint runs only while minLength < maxLength; equal limits make it rigid.
void SpringJoint2D::ApplyLengths() {
    b2DistanceJoint* j = spring();
    if (!j) return;
    if (frequency_ > 0) {
        j->SetMaxLength(kUnboundedLength);
        j->SetMinLength(0);
    } else {
        // Box2D clamps the minimum to the current maximum, so the maximum is opened first. Going
        // from a rod of 2 to one of 5 would otherwise leave the minimum at 2.
        j->SetMaxLength(kUnboundedLength);
        j->SetMinLength(j->GetLength());
        j->SetMaxLength(j->GetLength());
    }
    // A sleeping body is not solved, so without this a resting pair would ignore the new length.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

b2Joint* SpringJoint2D::Create(b2World& world, const Frame& frame) {
    if (autoConfigureDistance_)
        distance_ = std::max((frame.worldAnchorB - frame.worldAnchorA).Length(), kMinDistance);
    b2DistanceJointDef def;
    def.bodyA = frame.bodyA;
    def.bodyB = frame.bodyB;
    def.localAnchorA = frame.localAnchorA;
    def.localAnchorB = frame.localAnchorB;
    def.collideConnected = frame.collideConnected;
    def.length = distance_;
    def.minLength = frequency_ > 0 ? 0 : distance_;
    def.maxLength = frequency_ > 0 ? kUnboundedLength : distance_;
    return world.CreateJoint(&def);
}

void SpringJoint2D::BeforeStep(float step) {
    b2DistanceJoint* j = spring();
    if (frequency_ <= 0) return;
    b2Body& a = *j->GetBodyA();
    b2Body& b = *j->GetBodyB();
    float mass = SpringTuning::EffectiveMass(a, b, j->GetAnchorA(), j->GetAnchorB());
    SpringCoefficients c = SpringTuning::Coefficients(mass, frequency_, dampingRatio_, step);
    j->SetStiffness(c.stiffness);
    j->SetDamping(c.damping);
}

}  // namespace engine
