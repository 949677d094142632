/*
 * Turns Box2D's fixture contacts into enter, stay and exit events for collider pairs. BeginContact
 * and EndContact keep one record per pair up to date; CollectStepEvents walks the records in key
 * order after the step and decides what each pair sends. Ends outside a step go to looseExits_,
 * unless a transient scope grants a grace period. Records sit in slots_, while ordered_ and added_
 * refer to them by index, and a live pair is listed in just one of the two. BeginStep must come
 * first, as its step number and flag steer these choices.
 */
#include "engine/physics/ContactTracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <iterator>

#include "engine/physics/B2Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Prefetch.h"

namespace engine {
namespace {

// Reaches the body through a fixture, for pairs in their grace period that have no contact to ask.
// Null when the collider has no fixtures.
b2Body* BodyOf(const Collider2D* collider) {
    return collider->fixtures().empty() ? nullptr : collider->fixtures().front()->GetBody();
}

}  // namespace

ContactTracker::ContactTracker() {
    // Free slots handed out lowest first, as slots made on demand would be.
    slots_.resize(kReservedPairs);
    freeSlots_.reserve(kReservedPairs);
    // The test runs before the decrement takes effect in the body, so the unsigned index covers 63
    // down to 0 without wrapping, and 0 ends up at the back, where NewSlot takes from.
    for (size_t i = kReservedPairs; i-- > 0;) {
        slots_[i].contacts.reserve(kReservedContactsPerPair);
        freeSlots_.push_back(static_cast<uint32_t>(i));
    }
    ordered_.reserve(kReservedPairs);
    added_.reserve(kReservedPairs);
    merged_.reserve(kReservedPairs);
    for (auto& list : lists_) list.reserve(kReservedPairs);
    looseExits_.reserve(kReservedPairs);
}

ContactTracker::Key ContactTracker::KeyOf(const Collider2D* x, const Collider2D* y) {
    uint64_t i = x->physicsId(), j = y->physicsId();
    // The smaller id goes first, so both orders of a pair give one key: ids 7 and 3 become {3, 7}
    // either way.
    return i < j ? Key{i, j} : Key{j, i};
}

void ContactTracker::BeginStep(long step) {
    step_ = step;
    inStep_ = true;
}

ContactTracker::Pair* ContactTracker::Find(Key key) {
    // Binary search works only because ordered_ stays sorted by key; added_ is unsorted until
    // MergeAdded and has to be scanned.
    auto it = std::lower_bound(ordered_.begin(), ordered_.end(), key,
                               [](const Entry& e, const Key& k) { return e.key < k; });
    if (it != ordered_.end() && it->key == key) return &slots_[it->slot];
    for (const Entry& e : added_)
        if (e.key == key) return &slots_[e.slot];
    return nullptr;
}

uint32_t ContactTracker::NewSlot() {
    if (freeSlots_.empty()) {
        // This may move the whole table, so a Pair reference taken earlier is invalid after
        // NewSlot.
        slots_.emplace_back();
        return static_cast<uint32_t>(slots_.size() - 1);
    }
    uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    return slot;
}

void ContactTracker::Erase(Key key) {
    auto drop = [&](std::vector<Entry>& entries) {
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->key == key) {
                // Clearing keeps the list's capacity for the next pair that gets this slot.
                slots_[it->slot].contacts.clear();
                freeSlots_.push_back(it->slot);
                entries.erase(it);
                return true;
            }
        return false;
    };
    if (drop(added_)) return;
    auto it = std::lower_bound(ordered_.begin(), ordered_.end(), key,
                               [](const Entry& e, const Key& k) { return e.key < k; });
    if (it == ordered_.end() || it->key != key) return;
    slots_[it->slot].contacts.clear();
    freeSlots_.push_back(it->slot);
    ordered_.erase(it);
}

void ContactTracker::MergeAdded() {
    if (added_.empty()) return;
    auto byKey = [](const Entry& x, const Entry& y) { return x.key < y.key; };
    std::sort(added_.begin(), added_.end(), byKey);
    merged_.clear();
    merged_.reserve(ordered_.size() + added_.size());
    // Find is asked before a pair is added, so the two lists share no key. Sorting only the new
    // entries and merging is cheaper than sorting the whole table again.
    std::merge(ordered_.begin(), ordered_.end(), added_.begin(), added_.end(), std::back_inserter(merged_),
               byKey);
    // The old table becomes the scratch buffer, so both allocations are reused.
    ordered_.swap(merged_);
    added_.clear();
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider2D* x = Collider2D::FromFixture(contact->GetFixtureA());
    Collider2D* y = Collider2D::FromFixture(contact->GetFixtureB());
    if (!x || !y) return;
    Key key = KeyOf(x, y);
    if (Pair* known = Find(key)) {
        // Another fixture of the pair, or the pair touching again after a rebuild or within this step.
        known->contacts.push_back(contact);
        // Cancels a running grace period. The record keeps its serial and beganStep, so no second
        // enter is sent.
        known->graceUntil = -1;
        return;
    }
    // Side a is the collider with the lower id, whichever fixture Box2D lists first. Normals and
    // velocities are stored relative to this order.
    if (x->physicsId() > y->physicsId()) std::swap(x, y);
    uint32_t slot = NewSlot();
    Pair& pair = slots_[slot];
    pair.a = x;
    pair.b = y;
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    pair.contacts.clear();
    pair.contacts.push_back(contact);
    pair.beganStep = step_;
    pair.graceUntil = -1;
    // A new number for each spell of touching, which lets StillTouching tell this one from an
    // earlier touch of the same two colliders.
    pair.serial = nextSerial_++;
    pair.last = {};
    // The contact may be gone before the step ends (a brief touch): keep what it looked like.
    if (!pair.trigger) Snapshot(pair);
    added_.push_back({key, slot});
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider2D* x = Collider2D::FromFixture(contact->GetFixtureA());
    Collider2D* y = Collider2D::FromFixture(contact->GetFixtureB());
    if (!x || !y) return;
    Key key = KeyOf(x, y);
    Pair* found = Find(key);
    if (!found) return;
    Pair& pair = *found;
    std::erase(pair.contacts, contact);
    // A collider may have several fixtures; the pair has ended only when its last contact is gone.
    if (!pair.contacts.empty()) return;
    if (!pair.trigger) {
        b2Body* a = contact->GetFixtureA()->GetBody();
        b2Body* b = contact->GetFixtureB()->GetBody();
        // Puts the bodies in the pair's order, so the velocity is that of b relative to a.
        if (x != pair.a) std::swap(a, b);
        pair.last.relativeVelocity = FromB2(b->GetLinearVelocity() - a->GetLinearVelocity());
    }
    if (transient_ > 0) {
        // A rebuild after step 10 sets 12: step 11 keeps the pair, and step 12 ends it if no
        // contact has come back.
        pair.graceUntil = step_ + kGraceSteps;
    } else if (!inStep_) {
        // The event is copied out before Erase, which frees the slot for reuse.
        looseExits_.push_back(EventOf(
            pair, pair.trigger ? PhysicsEvent::Kind::TriggerExit : PhysicsEvent::Kind::CollisionExit));
        Erase(key);
    }
    // Inside a step the pair is settled when the step's events are collected.
}

void ContactTracker::ForgetCollider(const Collider2D* collider) {
    // The loop below walks only ordered_, so pairs still in added_ have to be merged first.
    MergeAdded();
    size_t kept = 0;
    for (const Entry& e : ordered_) {
        Pair& pair = slots_[e.slot];
        // Pairs that still have contacts are left alone, so the collider's fixtures need to be
        // destroyed before this call for all its pairs to end.
        if ((pair.a == collider || pair.b == collider) && pair.contacts.empty()) {
            looseExits_.push_back(EventOf(
                pair, pair.trigger ? PhysicsEvent::Kind::TriggerExit : PhysicsEvent::Kind::CollisionExit));
            freeSlots_.push_back(e.slot);
        } else {
            // Compacts in place: survivors move forward in their old order, so the table stays
            // sorted.
            ordered_[kept++] = e;
        }
    }
    ordered_.resize(kept);
}

void ContactTracker::CollectStepEvents(std::vector<PhysicsEvent>& out) {
    using K = PhysicsEvent::Kind;
    auto& lists = lists_;
    for (auto& list : lists) list.clear();
    MergeAdded();
    size_t kept = 0;
    for (size_t i = 0; i < ordered_.size(); ++i) {
        // Two stages: the record is requested at twice the distance, so it has a chance to be
        // loaded when the next stage reads its first contact.
        if (i + 2 * kPrefetchAhead < ordered_.size())
            Prefetch(&slots_[ordered_[i + 2 * kPrefetchAhead].slot], 0, sizeof(Pair));
        if (i + kPrefetchAhead < ordered_.size()) {
            const Pair& ahead = slots_[ordered_[i + kPrefetchAhead].slot];
            if (!ahead.contacts.empty()) Prefetch(ahead.contacts.front(), 0, 256);
        }
        const Entry& e = ordered_[i];
        Pair& pair = slots_[e.slot];
        // Index into lists_: triggers use 0 to 2, collisions 3 to 5, each as enter, stay, exit. A
        // collision exit goes to 3 + 2 = 5.
        int base = pair.trigger ? 0 : 3;
        K enter = pair.trigger ? K::TriggerEnter : K::CollisionEnter;
        K stay = pair.trigger ? K::TriggerStay : K::CollisionStay;
        K exit = pair.trigger ? K::TriggerExit : K::CollisionExit;
        bool began = pair.beganStep == step_;
        // Sent even if the contact is already gone, so a touch that begins and ends within one
        // step gives an enter and an exit.
        if (began) lists[base].push_back(EventOf(pair, enter));
        if (pair.contacts.empty() && !(pair.graceUntil >= 0 && step_ < pair.graceUntil)) {
            lists[base + 2].push_back(EventOf(pair, exit));
            freeSlots_.push_back(e.slot);
            continue;
        }
        if (!pair.contacts.empty() && !pair.trigger) {
            // An enter reports the velocity of the impact, from before the solver stopped it.
            Vec2 impact = pair.last.relativeVelocity;
            Snapshot(pair);
            if (began) {
                // back() is the enter pushed above for this same pair. It takes the points and
                // impulses as they stand after the solver, but keeps the earlier velocity.
                lists[base].back().contact = pair.last;
                lists[base].back().contact.relativeVelocity = impact;
            }
        }
        // Pairs in their grace period come here too, so stays go on across a rebuild.
        if (!began && AnyAwake(pair)) lists[base + 1].push_back(EventOf(pair, stay));
        ordered_[kept++] = e;
    }
    ordered_.resize(kept);
    // Joining the lists by index gives the delivery order, and each list is already in key order.
    for (auto& list : lists)
        out.insert(out.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
}

void ContactTracker::TakeLooseExits(std::vector<PhysicsEvent>& out) {
    out.insert(out.end(), std::make_move_iterator(looseExits_.begin()),
               std::make_move_iterator(looseExits_.end()));
    looseExits_.clear();
}

bool ContactTracker::StillTouching(const PhysicsEvent& event) const {
    if (!event.a || !event.b) return false;
    const Pair* pair = Find(KeyOf(event.a.get(), event.b.get()));
    // The key alone is not enough: the two may have parted and met again since the event, which
    // gives a new serial.
    return pair && pair->serial == event.pairSerial;
}

PhysicsEvent ContactTracker::EventOf(const Pair& pair, PhysicsEvent::Kind kind) const {
    PhysicsEvent e;
    e.kind = kind;
    e.a = pair.a;
    e.b = pair.b;
    e.pairSerial = pair.serial;
    // An exit carries only the last relative velocity; its contact points stay at their defaults,
    // as does the whole contact of a trigger event.
    if (kind == PhysicsEvent::Kind::CollisionExit) {
        e.contact.relativeVelocity = pair.last.relativeVelocity;
    } else if (kind != PhysicsEvent::Kind::TriggerEnter && kind != PhysicsEvent::Kind::TriggerStay &&
               kind != PhysicsEvent::Kind::TriggerExit) {
        e.contact = pair.last;
    }
    return e;
}

bool ContactTracker::AnyAwake(const Pair& pair) {
    if (!pair.contacts.empty()) {
        const b2Contact* c = pair.contacts.front();
        // One awake body is enough for a stay; a pair at rest with both asleep sends none.
        return c->GetFixtureA()->GetBody()->IsAwake() || c->GetFixtureB()->GetBody()->IsAwake();
    }
    b2Body* a = BodyOf(pair.a);
    b2Body* b = BodyOf(pair.b);
    return (a && a->IsAwake()) || (b && b->IsAwake());
}

// Needs at least one contact, as the first one supplies the bodies. Points are gathered across all
// contacts up to kMaxContacts; with two points each, two contacts fill the four places.
void ContactTracker::Snapshot(Pair& pair) const {
    ContactSnapshot s;
    for (b2Contact* c : pair.contacts) {
        b2WorldManifold world;
        c->GetWorldManifold(&world);
        const b2Manifold* m = c->GetManifold();
        // The pair's a may be the contact's fixture B.
        float sign = Collider2D::FromFixture(c->GetFixtureA()) == pair.a ? 1.f : -1.f;
        for (int32 i = 0; i < m->pointCount && s.count < Collision2D::kMaxContacts; ++i) {
            ContactPoint2D& p = s.points[s.count++];
            p.point = FromB2(world.points[i]);
            // Box2D's normal points from fixture A to fixture B; the sign makes it point from the
            // pair's a to its b.
            p.normal = FromB2(world.normal) * sign;
            p.separation = world.separations[i];
            p.normalImpulse = m->points[i].normalImpulse;
            p.tangentImpulse = m->points[i].tangentImpulse;
        }
    }
    b2Contact* first = pair.contacts.front();
    b2Body* a = first->GetFixtureA()->GetBody();
    b2Body* b = first->GetFixtureB()->GetBody();
    if (Collider2D::FromFixture(first->GetFixtureA()) != pair.a) std::swap(a, b);
    // Without points, the middle between the two centres of mass stands in as the place to measure
    // velocity.
    b2Vec2 at =
        s.count > 0 ? engine::ToB2(s.points[0].point) : 0.5f * (a->GetWorldCenter() + b->GetWorldCenter());
    s.relativeVelocity =
        FromB2(b->GetLinearVelocityFromWorldPoint(at) - a->GetLinearVelocityFromWorldPoint(at));
    pair.last = s;
}

}  // namespace engine
