#include "engine/physics/PhysicsEventQueue.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/scene/Scene.h"

namespace engine {

template <class Call>
void PhysicsEventQueue::ToObject(SceneObject* object, Call call) {
    // Index loop: a callback may add components.
    for (size_t i = 0; i < object->components().size(); ++i) {
        if (object->destroyPending() || !object->activeInHierarchy()) return;
        call(object->components()[i].get());
    }
}

void PhysicsEventQueue::Drain() {
    if (draining_) return;
    draining_ = true;
    while (!queue_.empty()) {
        PhysicsEvent event = queue_.front();
        queue_.pop_front();
        Deliver(event);
    }
    draining_ = false;
}

void PhysicsEventQueue::Deliver(const PhysicsEvent& event) {
    using K = PhysicsEvent::Kind;
    if (event.kind == K::JointBreak) {
        DeliverJointBreak(event);
        return;
    }
    if ((event.kind == K::TriggerStay || event.kind == K::CollisionStay) && !tracker_.StillTouching(event))
        return;
    DeliverSide(event, event.a, event.b);
    DeliverSide(event, event.b, event.a);
}

void PhysicsEventQueue::DeliverJointBreak(const PhysicsEvent& event) {
    Joint2D* joint = event.joint;
    SceneObject* object = joint->gameObject();
    ToObject(object, [joint](Component* c) { c->OnJointBreak(joint); });
    joint->DestroyJoint();
    object->scene().Destroy(joint);
}

void PhysicsEventQueue::DeliverSide(const PhysicsEvent& event, Collider2D* self, Collider2D* other) {
    using K = PhysicsEvent::Kind;
    SceneObject* objects[2] = {self->gameObject(), nullptr};
    if (RigidBody2D* body = self->attachedRigidbody(); body && body->gameObject() != objects[0])
        objects[1] = body->gameObject();

    if (event.kind == K::TriggerEnter || event.kind == K::TriggerStay || event.kind == K::TriggerExit) {
        for (SceneObject* o : objects) {
            if (!o) continue;
            if (event.kind == K::TriggerEnter)
                ToObject(o, [other](Component* c) { c->OnTriggerEnter(other); });
            else if (event.kind == K::TriggerStay)
                ToObject(o, [other](Component* c) { c->OnTriggerStay(other); });
            else
                ToObject(o, [other](Component* c) { c->OnTriggerExit(other); });
        }
        return;
    }

    // Snapshot normals point from a to b, relative velocity is b's minus a's.
    float sign = self == event.b ? 1.f : -1.f;
    Collision2D collision;
    collision.collider = other;
    collision.rigidbody = other->attachedRigidbody();
    collision.ownCollider = self;
    collision.ownRigidbody = self->attachedRigidbody();
    collision.relativeVelocity = event.contact.relativeVelocity * -sign;
    collision.contactCount = event.contact.count;
    for (int i = 0; i < event.contact.count; ++i) {
        collision.contacts[i] = event.contact.points[i];
        collision.contacts[i].normal = event.contact.points[i].normal * sign;
    }
    for (SceneObject* o : objects) {
        if (!o) continue;
        if (event.kind == K::CollisionEnter)
            ToObject(o, [&](Component* c) { c->OnCollisionEnter(collision); });
        else if (event.kind == K::CollisionStay)
            ToObject(o, [&](Component* c) { c->OnCollisionStay(collision); });
        else
            ToObject(o, [&](Component* c) { c->OnCollisionExit(collision); });
    }
}

}  // namespace engine
