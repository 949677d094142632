#pragma once
// Listens to Box2D's begin / end of touching fixtures and keeps one record per touching collider pair
// (a collider may be several fixtures). It never calls game code: Box2D is in the middle of its work.
//
// After each step it turns the records into events in a fixed order: trigger pairs before solid ones;
// within each, enters, then stays, then exits; pairs in order of their colliders' physicsId. A pair
// that starts touching sends only its enter in that step; stays follow every step while it touches and
// at least one of its bodies is awake. An enter's relative velocity is the impact's (before the solver).
//
// Ends reported outside a step (a body or collider left the simulation) become exits at once. Ends
// inside a transient scope (a body changed type, a shape was rebuilt) are not separations: the pair
// stays for up to kGraceSteps steps and ends only if Box2D does not report it touching again.
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsEvent.h"

class b2Contact;

namespace engine {

class ContactTracker : public b2ContactListener {
  public:
    static constexpr long kGraceSteps = 2;
    // Room made up front, so the touches and events of a busy level allocate nothing as they come.
    static constexpr size_t kReservedPairs = 64;
    static constexpr size_t kReservedContactsPerPair = 4;

    ContactTracker();

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Around b2World::Step; `step` counts steps from 1.
    void BeginStep(long step);
    void EndStep() { inStep_ = false; }
    void BeginTransient() { ++transient_; }
    void EndTransient() { --transient_; }
    bool transient() const { return transient_ > 0; }

    // Appends this step's events in delivery order.
    void CollectStepEvents(std::vector<PhysicsEvent>& out);
    // Moves out the exits that happened outside steps.
    void TakeLooseExits(std::vector<PhysicsEvent>& out);
    // A collider leaves for good: pairs kept only by the grace period end now.
    void ForgetCollider(const Collider2D* collider);
    // The event's pair still touches (the same spell of touching).
    bool StillTouching(const PhysicsEvent& event) const;
    size_t pairCount() const { return ordered_.size() + added_.size(); }

  private:
    struct Key {
        uint64_t low, high;
        auto operator<=>(const Key&) const = default;
    };
    // Pairs live in reused slots, so a new touch allocates nothing once the table has grown.
    struct Pair {
        Collider2D* a;
        Collider2D* b;
        bool trigger;
        std::vector<b2Contact*> contacts;  // the touching fixture contacts; kept allocated when freed
        long beganStep;
        long graceUntil = -1;
        uint64_t serial;
        ContactSnapshot last;
    };
    struct Entry {
        Key key;
        uint32_t slot;
    };
    static Key KeyOf(const Collider2D* x, const Collider2D* y);
    void Snapshot(Pair& pair) const;
    static bool AnyAwake(const Pair& pair);
    PhysicsEvent EventOf(const Pair& pair, PhysicsEvent::Kind kind) const;
    Pair* Find(Key key);
    const Pair* Find(Key key) const { return const_cast<ContactTracker*>(this)->Find(key); }
    uint32_t NewSlot();
    void Erase(Key key);
    // Sorts the pairs begun since the last call into the ordered table.
    void MergeAdded();

    std::vector<Pair> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Entry> ordered_;          // by key: the delivery order
    std::vector<Entry> added_;            // begun since the last collection, in no order
    std::vector<Entry> merged_;           // scratch for MergeAdded
    std::vector<PhysicsEvent> lists_[6];  // trigger enter, stay, exit; collision enter, stay, exit
    std::vector<PhysicsEvent> looseExits_;
    long step_ = 0;
    bool inStep_ = false;
    int transient_ = 0;
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
