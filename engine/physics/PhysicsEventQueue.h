#pragma once
// Delivers physics events to components, in the order they were queued. Both colliders' objects get
// their callback (a first, then b), and so does the object of each collider's body when it is another
// one. Objects that are inactive or being destroyed get nothing. Callbacks may do anything (destroy
// objects, change body types, make joints, disable bodies): events they cause are queued behind and
// delivered in the same pass, and stays of pairs that stopped touching meanwhile are dropped.
#include <iterator>
#include <vector>

#include "engine/physics/PhysicsEvent.h"

namespace engine {

class Component;
class ContactTracker;
class SceneObject;

class PhysicsEventQueue {
  public:
    // Room for a busy step's events made up front, so delivering them allocates nothing.
    static constexpr size_t kReservedEvents = 64;

    explicit PhysicsEventQueue(const ContactTracker& tracker) : tracker_(tracker) {
        queue_.reserve(kReservedEvents);
    }

    // Moves the events in and leaves `events` empty.
    void Append(std::vector<PhysicsEvent>& events) {
        queue_.insert(queue_.end(), std::make_move_iterator(events.begin()),
                      std::make_move_iterator(events.end()));
        events.clear();
    }
    // Where to append events directly; the next Drain delivers them after those queued before.
    std::vector<PhysicsEvent>& incoming() { return queue_; }
    // Returns at once when called from inside a delivery (the outer pass picks the new events up).
    void Drain();
    bool draining() const { return draining_; }

  private:
    void Deliver(const PhysicsEvent& event);
    void DeliverJointBreak(const PhysicsEvent& event);
    void DeliverSide(const PhysicsEvent& event, Collider2D* self, Collider2D* other);
    template <class Call>
    static void ToObject(const Ref<SceneObject>& object, Call call);

    const ContactTracker& tracker_;
    std::vector<PhysicsEvent> queue_;  // delivered from next_ on; kept allocated between steps
    size_t next_ = 0;
    bool draining_ = false;
};

}  // namespace engine
