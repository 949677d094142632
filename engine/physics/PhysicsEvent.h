#pragma once
// One notification gathered from the physics world, waiting to be delivered to components.
#include <cstdint>

#include "engine/physics/Collision2D.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider2D;
class Joint2D;

// Contact data of a solid pair as the step left it, oriented from collider a to collider b.
struct ContactSnapshot {
    int count = 0;
    ContactPoint2D points[Collision2D::kMaxContacts];  // normals point from a to b
    Vec2 relativeVelocity;                             // b's velocity minus a's, at the first point
};

struct PhysicsEvent {
    enum class Kind : uint8_t {
        JointBreak,
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter,
        CollisionStay,
        CollisionExit
    };
    Kind kind = Kind::JointBreak;
    // Weak: a callback may unload the whole scene while later events still wait.
    Ref<Collider2D> a;  // the lower physicsId
    Ref<Collider2D> b;
    Ref<Joint2D> joint;
    uint64_t pairSerial = 0;  // which touching spell of the pair a stay belongs to
    ContactSnapshot contact;
};

}  // namespace engine
