#include "engine/physics/ContactTracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/physics/B2Math.h"
#include "engine/physics/Collider2D.h"

namespace engine {
namespace {

b2Body* BodyOf(const Collider2D* collider) {
    return collider->fixtures().empty() ? nullptr : collider->fixtures().front()->GetBody();
}

}  // namespace

ContactTracker::Key ContactTracker::KeyOf(const Collider2D* x, const Collider2D* y) {
    uint64_t i = x->physicsId(), j = y->physicsId();
    return i < j ? Key{i, j} : Key{j, i};
}

void ContactTracker::BeginStep(long step) {
    step_ = step;
    inStep_ = true;
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider2D* x = Collider2D::FromFixture(contact->GetFixtureA());
    Collider2D* y = Collider2D::FromFixture(contact->GetFixtureB());
    if (!x || !y) return;
    Key key = KeyOf(x, y);
    auto it = pairs_.find(key);
    if (it != pairs_.end()) {
        // Another fixture of the pair, or the pair touching again after a rebuild or within this step.
        it->second.contacts.push_back(contact);
        it->second.graceUntil = -1;
        return;
    }
    if (x->physicsId() > y->physicsId()) std::swap(x, y);
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    Pair pair{x, y, trigger, {contact}, step_, -1, nextSerial_++, {}};
    // The contact may be gone before the step ends (a brief touch): keep what it looked like.
    if (!trigger) Snapshot(pair);
    pairs_.emplace(key, std::move(pair));
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider2D* x = Collider2D::FromFixture(contact->GetFixtureA());
    Collider2D* y = Collider2D::FromFixture(contact->GetFixtureB());
    if (!x || !y) return;
    auto it = pairs_.find(KeyOf(x, y));
    if (it == pairs_.end()) return;
    Pair& pair = it->second;
    std::erase(pair.contacts, contact);
    if (!pair.contacts.empty()) return;
    if (!pair.trigger) {
        b2Body* a = contact->GetFixtureA()->GetBody();
        b2Body* b = contact->GetFixtureB()->GetBody();
        if (x != pair.a) std::swap(a, b);
        pair.last.relativeVelocity = FromB2(b->GetLinearVelocity() - a->GetLinearVelocity());
    }
    if (transient_ > 0) {
        pair.graceUntil = step_ + kGraceSteps;
    } else if (!inStep_) {
        looseExits_.push_back(EventOf(
            pair, pair.trigger ? PhysicsEvent::Kind::TriggerExit : PhysicsEvent::Kind::CollisionExit));
        pairs_.erase(it);
    }
    // Inside a step the pair is settled when the step's events are collected.
}

void ContactTracker::ForgetCollider(const Collider2D* collider) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& pair = it->second;
        if ((pair.a == collider || pair.b == collider) && pair.contacts.empty()) {
            looseExits_.push_back(EventOf(
                pair, pair.trigger ? PhysicsEvent::Kind::TriggerExit : PhysicsEvent::Kind::CollisionExit));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
}

void ContactTracker::CollectStepEvents(std::vector<PhysicsEvent>& out) {
    using K = PhysicsEvent::Kind;
    auto& lists = lists_;
    for (auto& list : lists) list.clear();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& pair = it->second;
        int base = pair.trigger ? 0 : 3;
        K enter = pair.trigger ? K::TriggerEnter : K::CollisionEnter;
        K stay = pair.trigger ? K::TriggerStay : K::CollisionStay;
        K exit = pair.trigger ? K::TriggerExit : K::CollisionExit;
        bool began = pair.beganStep == step_;
        if (began) lists[base].push_back(EventOf(pair, enter));
        if (pair.contacts.empty() && !(pair.graceUntil >= 0 && step_ < pair.graceUntil)) {
            lists[base + 2].push_back(EventOf(pair, exit));
            it = pairs_.erase(it);
            continue;
        }
        if (!pair.contacts.empty() && !pair.trigger) {
            // An enter reports the velocity of the impact, from before the solver stopped it.
            Vec2 impact = pair.last.relativeVelocity;
            Snapshot(pair);
            if (began) {
                lists[base].back().contact = pair.last;
                lists[base].back().contact.relativeVelocity = impact;
            }
        }
        if (!began && AnyAwake(pair)) lists[base + 1].push_back(EventOf(pair, stay));
        ++it;
    }
    for (auto& list : lists) out.insert(out.end(), list.begin(), list.end());
}

void ContactTracker::TakeLooseExits(std::vector<PhysicsEvent>& out) {
    out.insert(out.end(), looseExits_.begin(), looseExits_.end());
    looseExits_.clear();
}

bool ContactTracker::StillTouching(const PhysicsEvent& event) const {
    if (!event.a || !event.b) return false;
    auto it = pairs_.find(KeyOf(event.a.get(), event.b.get()));
    return it != pairs_.end() && it->second.serial == event.pairSerial;
}

PhysicsEvent ContactTracker::EventOf(const Pair& pair, PhysicsEvent::Kind kind) const {
    PhysicsEvent e;
    e.kind = kind;
    e.a = pair.a;
    e.b = pair.b;
    e.pairSerial = pair.serial;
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
        return c->GetFixtureA()->GetBody()->IsAwake() || c->GetFixtureB()->GetBody()->IsAwake();
    }
    b2Body* a = BodyOf(pair.a);
    b2Body* b = BodyOf(pair.b);
    return (a && a->IsAwake()) || (b && b->IsAwake());
}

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
    b2Vec2 at =
        s.count > 0 ? engine::ToB2(s.points[0].point) : 0.5f * (a->GetWorldCenter() + b->GetWorldCenter());
    s.relativeVelocity =
        FromB2(b->GetLinearVelocityFromWorldPoint(at) - a->GetLinearVelocityFromWorldPoint(at));
    pair.last = s;
}

}  // namespace engine
