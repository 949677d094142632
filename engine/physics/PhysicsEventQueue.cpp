#include "engine/physics/PhysicsEventQueue.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Prefetch.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/scene/Scene.h"

namespace engine {

template <class Call>
void PhysicsEventQueue::ToObject(const Ref<SceneObject>& alive, Call call) {
    // A callback may add components, or even unload the scene (then the object is gone).
    SceneObject* object = alive.get();
    for (size_t i = 0; alive && i < object->components().size(); ++i) {
        if (object->destroyPending() || !object->activeInHierarchy()) return;
        call(object->components()[i].get());
    }
}

void PhysicsEventQueue::Drain() {
    if (draining_) return;
    draining_ = true;
    while (next_ < queue_.size()) {
        // The colliders of the events ahead, then (once those have arrived) their objects.
        if (next_ + 2 * kPrefetchAhead < queue_.size()) {
            const PhysicsEvent& ahead = queue_[next_ + 2 * kPrefetchAhead];
            ahead.a.Prefetch(128);
            ahead.b.Prefetch(128);
        }
        if (next_ + kPrefetchAhead < queue_.size()) {
            const PhysicsEvent& ahead = queue_[next_ + kPrefetchAhead];
            for (Collider2D* c : {ahead.a.get(), ahead.b.get()})
                if (c) Prefetch(c->gameObject(), 0, sizeof(SceneObject));
        }
        // Taken out of the queue: delivery may append and move the queue.
        PhysicsEvent event = std::move(queue_[next_++]);
        Deliver(event);
    }
    queue_.clear();
    next_ = 0;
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
    if (!event.a || !event.b) return;
    DeliverSide(event, event.a.get(), event.b.get());
    if (!event.a || !event.b) return;
    DeliverSide(event, event.b.get(), event.a.get());
}

void PhysicsEventQueue::DeliverJointBreak(const PhysicsEvent& event) {
    Joint2D* joint = event.joint.get();
    if (!joint) return;
    SceneObject* object = joint->gameObject();
    ToObject(Ref<SceneObject>(object), [joint](Component* c) { c->OnJointBreak(joint); });
    if (!event.joint) return;  // the callback unloaded the scene
    joint->DestroyJoint();
    object->scene().Destroy(joint);
}

void PhysicsEventQueue::DeliverSide(const PhysicsEvent& event, Collider2D* self, Collider2D* other) {
    using K = PhysicsEvent::Kind;
    // The collider's object, then its body's object when that is another one. Callbacks on the first
    // may destroy anything, so each one is checked again before its turn.
    Ref<SceneObject> objects[2] = {self->gameObject(), nullptr};
    if (RigidBody2D* body = self->attachedRigidbody(); body && body->gameObject() != self->gameObject())
        objects[1] = body->gameObject();
    auto live = [&](const Ref<SceneObject>& o) { return o && event.a && event.b; };

    if (event.kind == K::TriggerEnter || event.kind == K::TriggerStay || event.kind == K::TriggerExit) {
        for (const Ref<SceneObject>& o : objects) {
            if (!live(o)) continue;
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
    float sign = self == event.b.get() ? 1.f : -1.f;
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
    for (const Ref<SceneObject>& o : objects) {
        if (!live(o)) continue;
        if (event.kind == K::CollisionEnter)
            ToObject(o, [&](Component* c) { c->OnCollisionEnter(collision); });
        else if (event.kind == K::CollisionStay)
            ToObject(o, [&](Component* c) { c->OnCollisionStay(collision); });
        else
            ToObject(o, [&](Component* c) { c->OnCollisionExit(collision); });
    }
}

}  // namespace engine
