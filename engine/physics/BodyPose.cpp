/*
 * Carries poses between transforms and bodies, negating the angle in both directions for a
 * mirrored transform so that a round trip keeps the rotation.
 */
#include "engine/physics/BodyPose.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_joint.h>

#include <cmath>

#include "engine/physics/B2Math.h"
#include "engine/scene/Transform.h"

namespace engine {

BodyPose BodyPose::Of(const Transform& transform) {
    Vec3 p = transform.position();
    float degrees = transform.mirrored() ? -transform.rotation() : transform.rotation();
    return {b2Vec2(p.x, p.y), ToRadians(degrees)};
}

bool BodyPose::SameAs(const BodyPose& other) const {
    constexpr float kLinear = 1e-5f, kAngular = 1e-5f;
    // The tolerance grows with the value, as float spacing does: 1e-5 near 0, about 1e-3 at 100.
    // Angles are not wrapped, so poses a full turn apart differ.
    return std::fabs(position.x - other.position.x) <= kLinear * (1 + std::fabs(position.x)) &&
           std::fabs(position.y - other.position.y) <= kLinear * (1 + std::fabs(position.y)) &&
           std::fabs(angle - other.angle) <= kAngular * (1 + std::fabs(angle));
}

void BodyPose::WriteTo(Transform& transform) const {
    float degrees = ToDegrees(angle);
    transform.SetPositionAndRotation({position.x, position.y}, transform.mirrored() ? -degrees : degrees);
}

void WakeNeighbours(b2Body& body) {
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
        if (edge->other->GetType() != b2_staticBody) edge->other->SetAwake(true);
    // Jointed bodies need not touch, so the contact list alone would miss them.
    for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next)
        if (edge->other->GetType() != b2_staticBody) edge->other->SetAwake(true);
}

}  // namespace engine
