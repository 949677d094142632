#pragma once
// What a component receives with OnCollisionEnter / Stay / Exit: the other collider (and through it the
// other scene object and its tag), both bodies, the relative velocity and the contact points.
#include "engine/core/Vector.h"

namespace engine {

class Collider2D;
class RigidBody2D;
class SceneObject;
class Transform;

struct ContactPoint2D {
    Vec2 point;                // world space
    Vec2 normal;               // unit, from the other collider towards this side's collider
    float separation = 0;      // negative while the shapes overlap
    float normalImpulse = 0;   // N·s the solver applied along the normal in the last step
    float tangentImpulse = 0;  // the same along the surface (friction)
};

struct Collision2D {
    static constexpr int kMaxContacts = 4;

    Collider2D* collider = nullptr;       // the other collider
    RigidBody2D* rigidbody = nullptr;     // the other collider's body (null when it is static)
    Collider2D* ownCollider = nullptr;    // this side's collider
    RigidBody2D* ownRigidbody = nullptr;  // this side's body
    // Velocity of the other body relative to this side's body, at the first contact point; for an enter,
    // the velocity they met with.
    Vec2 relativeVelocity;
    // Contact points as of the step that sent the event; none for an exit.
    int contactCount = 0;
    ContactPoint2D contacts[kMaxContacts];

    SceneObject* gameObject() const;
    Transform* transform() const;
    const ContactPoint2D& GetContact(int index) const { return contacts[index]; }
    // The first contact's normal, or zero without contacts.
    Vec2 normal() const { return contactCount > 0 ? contacts[0].normal : Vec2{}; }
};

}  // namespace engine
