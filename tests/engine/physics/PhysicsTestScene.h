/*
 * A test describes a box with a BoxSpec, AddBox turns it into a scene object whose components are
 * configured while it is inactive, and Record attaches a PhysicsRecorder that turns callbacks into
 * strings to count or compare. World fetches the physics system from the same harness's scene. The
 * recorder hears nothing from before it was attached, so it must be added ahead of the steps whose
 * contacts matter.
 */
#pragma once
// Small builders and a recording component shared by the physics tests.
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/Harness.h"

namespace physics_test {

using namespace engine;

// The defaults give a dynamic 1 x 1 box of mass 1 at the origin. Each setter assigns and then
// yields *this through the comma operator, so calls can be chained on a temporary; the returned
// reference is valid only until the end of that full expression unless the spec is copied.
struct BoxSpec {
    Vec2 position;
    Vec2 size{1, 1};
    BodyType type = BodyType::Dynamic;
    float mass = 1;
    bool trigger = false;
    int layer = 0;
    float z = 0;
    bool withBody = true;  // false: a collider of its own, static

    BoxSpec& At(Vec2 p) { return position = p, *this; }
    BoxSpec& Size(Vec2 s) { return size = s, *this; }
    BoxSpec& Type(BodyType t) { return type = t, *this; }
    BoxSpec& Mass(float m) { return mass = m, *this; }
    BoxSpec& Trigger() { return trigger = true, *this; }
    BoxSpec& Layer(int l) { return layer = l, *this; }
    BoxSpec& Z(float depth) { return z = depth, *this; }
    BoxSpec& NoBody() { return withBody = false, *this; }
};

// A box object, its fields set before it wakes (as a template would).
inline SceneObject* AddBox(Harness& h, const std::string& name, const BoxSpec& spec,
                           Transform* parent = nullptr) {
    SceneObject* o = h.Create(name, parent);
    o->SetActive(false);
    o->SetLayer(spec.layer);
    o->transform()->SetPosition({spec.position, spec.z});
    // Without a body, the type and mass in the spec go unused.
    if (spec.withBody) {
        auto* body = o->AddComponent<RigidBody2D>();
        body->SetBodyType(spec.type);
        body->SetMass(spec.mass);
    }
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize(spec.size);
    box->SetIsTrigger(spec.trigger);
    o->SetActive(true);
    return o;
}

inline PhysicsWorld& World(Harness& h) {
    return h.scene().System<PhysicsWorld>();
}

// Writes each physics callback as "<callback> <other object's name>".
class PhysicsRecorder : public Component {
  public:
    // events[i] and frames[i] describe the same callback. Trigger callbacks add nothing to
    // collisions, so its indices match those of events only while no trigger has been heard.
    std::vector<std::string> events;
    std::vector<long> frames;  // the frame of each event
    std::vector<Collision2D> collisions;
    int jointBreaks = 0;
    // Also written here as "<own name>: <event>", for records that must outlive the object.
    std::vector<std::string>* journal = nullptr;

    void OnCollisionEnter(const Collision2D& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Collision2D& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Collision2D& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter(Collider2D* other) override { Note("TriggerEnter " + other->name()); }
    void OnTriggerStay(Collider2D* other) override { Note("TriggerStay " + other->name()); }
    void OnTriggerExit(Collider2D* other) override { Note("TriggerExit " + other->name()); }
    void OnJointBreak(Joint2D*) override { ++jointBreaks; }

    // Compares the whole string, so the other object's name is needed too, as in "TriggerEnter
    // zone".
    int Count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events) n += e == event;
        return n;
    }
    // Frames at which `event` arrived.
    std::vector<long> FramesOf(const std::string& event) const {
        std::vector<long> out;
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i] == event) out.push_back(frames[i]);
        return out;
    }
    // Leaves jointBreaks and the journal as they are.
    void Clear() {
        events.clear();
        frames.clear();
        collisions.clear();
    }

  private:
    // The journal line is built first, because the text is moved into events afterwards and can no
    // longer be relied on.
    void Note(std::string event) {
        if (journal) journal->push_back(name() + ": " + event);
        events.push_back(std::move(event));
        frames.push_back(scene().clock().frameCount);
    }
    // Passing one string selects the other overload, which keeps events and frames in step. The
    // collision is stored by value so that a test can read it after the callback has returned.
    void Note(const char* kind, const Collision2D& c) {
        Note(std::string(kind) + " " + c.gameObject()->name());
        collisions.push_back(c);
    }
};

inline PhysicsRecorder* Record(SceneObject* o) {
    return o->AddComponent<PhysicsRecorder>();
}

}  // namespace physics_test
