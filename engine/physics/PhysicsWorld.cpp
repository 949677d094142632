/*
 * Keeps a Box2D world and the scene's transforms in line with each other. SyncTransforms carries
 * moved transforms into Box2D before every step and query, and WriteTransforms carries the poses
 * back after a step. Joint breaks and contacts of a step go into events_ and are delivered once
 * the poses are written; exits caused outside a step go through FlushEvents. Callbacks may
 * register and unregister components, so the registries must be valid whenever events_ is drained.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/physics/B2Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/Prefetch.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/scene/Scene.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Scene& scene)
    : SceneSystem(scene), events_(tracker_), world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    world_->SetContactListener(&tracker_);
    world_->SetContactFilter(&layers_);
    world_->SetDestructionListener(this);
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
    loose_.reserve(PhysicsEventQueue::kReservedEvents);
    // Bodies coming and going in play (a dropper's drops) do not grow the write order's buffers.
    bodies_.reserve(kReservedBodies);
    colliders_.reserve(kReservedBodies);
    moved_.reserve(kReservedBodies);
    writeOrder_.reserve(kReservedBodies);
    writeParents_.reserve(kReservedBodies);
    sortDepths_.reserve(kReservedBodies);
    depthStarts_.reserve(kReservedBodies);
}

// Box2D frees everything without calling the listeners; the components are already gone.
PhysicsWorld::~PhysicsWorld() {
    world_.reset();
}

Vec2 PhysicsWorld::gravity() const {
    return FromB2(world_->GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    world_->SetGravity(ToB2(gravity));
    // Box2D does not integrate sleeping bodies, so without waking they would stay at rest under
    // the new gravity.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (layers_.Collides(a, b) == !ignore) return;
    layers_.SetCollision(a, b, !ignore);
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        // Refilter makes Box2D check existing contacts again in the next step and look for pairs
        // that were filtered out before.
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
        if (body->GetType() != b2_staticBody) body->SetAwake(true);  // resting pairs may come apart
    }
}

void PhysicsWorld::SetIterations(int velocity, int position) {
    velocityIterations_ = std::max(1, velocity);
    positionIterations_ = std::max(1, position);
}

void PhysicsWorld::RegisterBody(RigidBody2D* body) {
    bodies_.push_back(body);
    writeOrderDirty_ = true;
}

void PhysicsWorld::UnregisterBody(RigidBody2D* body) {
    std::erase(bodies_, body);
    std::erase(moves_, body);
    auto at = std::find(writeOrder_.begin(), writeOrder_.end(), body);
    // A body registered since the last sort is not in the order yet. Otherwise both arrays lose
    // the same index, so they stay parallel and sorted without a new sort.
    if (at == writeOrder_.end()) return;
    writeParents_.erase(writeParents_.begin() + (at - writeOrder_.begin()));
    writeOrder_.erase(at);
}

void PhysicsWorld::RegisterCollider(Collider2D* collider) {
    colliders_.push_back(collider);
}

void PhysicsWorld::UnregisterCollider(Collider2D* collider) {
    std::erase(colliders_, collider);
    std::erase(moved_, collider);
    // Within a TransientScope the end of a contact is no separation, so the tracker is not told to
    // forget the collider.
    if (!tracker_.transient()) tracker_.ForgetCollider(collider);
}

void PhysicsWorld::RegisterJoint(Joint2D* joint) {
    joints_.push_back(joint);
}
void PhysicsWorld::UnregisterJoint(Joint2D* joint) {
    std::erase(joints_, joint);
}

void PhysicsWorld::QueueMove(RigidBody2D* body) {
    moves_.push_back(body);
}

void PhysicsWorld::DestroyBody(b2Body* body) {
    // Box2D calls SayGoodbye for each attached joint during DestroyBody; this tells it which body
    // is going.
    destroying_ = body;
    world_->DestroyBody(body);
    destroying_ = nullptr;
}

// Passes true when the joint's body A is the one going, false when it is body B. Box2D frees the
// joint right afterwards, so its pointer must not be used after this call.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    if (Joint2D* j = Joint2D::Of(joint))
        j->OnB2JointGone(joint->GetBodyA() == destroying_ && destroying_ != ground_);
}

void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
    // Colliders take their fixtures off before a body goes; forget it rather than dangle.
    assert(!"a collider's fixture outlived its body");
    if (Collider2D* c = Collider2D::FromFixture(fixture)) std::erase(c->fixtures_, fixture);
}

// Inside a delivery Drain returns at once, and the outer pass delivers these exits behind the
// events already queued.
void PhysicsWorld::FlushEvents() {
    tracker_.TakeLooseExits(loose_);
    if (loose_.empty()) return;
    events_.Append(loose_);
    loose_.clear();
    events_.Drain();
}

namespace {

// The first cache lines of a component's own fields, with the cached transform just before them.
void PrefetchComponent(const Component* component) {
    Prefetch(component, sizeof(Component) - sizeof(Transform*), sizeof(Component) + 56);
}

void PrefetchTransform(const Transform* transform) {
    Prefetch(transform, sizeof(Component), sizeof(Transform));
}

}  // namespace

void PhysicsWorld::SyncTransforms() {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        // Each body is asked for two steps ahead of its use, its transform one step ahead.
        if (i + 2 * kPrefetchAhead < bodies_.size()) PrefetchComponent(bodies_[i + 2 * kPrefetchAhead]);
        if (i + kPrefetchAhead < bodies_.size()) PrefetchTransform(bodies_[i + kPrefetchAhead]->transform());
        bodies_[i]->SyncFromTransform();
    }
    // Only the colliders whose transform changed; re-attaching reorders the registry.
    moved_.clear();
    for (size_t i = 0; i < colliders_.size(); ++i) {
        if (i + 2 * kPrefetchAhead < colliders_.size()) PrefetchComponent(colliders_[i + 2 * kPrefetchAhead]);
        if (i + kPrefetchAhead < colliders_.size())
            PrefetchTransform(colliders_[i + kPrefetchAhead]->transform());
        Collider2D* c = colliders_[i];
        if (c->transform()->worldVersion() != c->syncedVersion_) moved_.push_back(c);
    }
    // Each collider is popped before its sync and the list is checked anew, because
    // UnregisterCollider may erase from moved_ meanwhile.
    while (!moved_.empty()) {
        Collider2D* c = moved_.back();
        moved_.pop_back();
        c->SyncFromTransform();
    }
    // Delivers exits the sync caused, so even a query can run game callbacks, unless a delivery is
    // already under way.
    FlushEvents();
}

void PhysicsWorld::BuildPendingJoints() {
    for (size_t i = 0; i < joints_.size(); ++i) {
        if (i + kPrefetchAhead < joints_.size()) PrefetchComponent(joints_[i + kPrefetchAhead]);
        // When Build returns false the joint stays pending and is tried again in the next step.
        if (joints_[i]->pending_) joints_[i]->pending_ = !joints_[i]->Build();
    }
}

// Events must not be drained between BeginMove and EndMove: UnregisterBody does not clean moving_,
// so a callback destroying a body there would leave a dead pointer in it. The sync drains before
// the moves are taken, and the last Drain comes after EndMove.
void PhysicsWorld::OnFixedStep(float step) {
    assert(step > 0);
    SyncTransforms();
    BuildPendingJoints();
    // Both lists keep their capacity: moves queued from now on go to the other one.
    moving_.clear();
    moving_.swap(moves_);
    for (RigidBody2D* body : moving_) body->BeginMove(step);
    for (Joint2D* joint : joints_)
        if (joint->tunesBeforeStep_ && joint->joint_) joint->BeforeStep(step);

    tracker_.BeginStep(++stepCount_);
    world_->Step(step, velocityIterations_, positionIterations_);
    tracker_.EndStep();
    // CollectBreaks divides by this, so it is set before that call.
    lastStep_ = step;

    for (RigidBody2D* body : moving_) body->EndMove();
    WriteTransforms();
    // Straight into the queue: each event copied once less.
    CollectBreaks(events_.incoming());
    tracker_.CollectStepEvents(events_.incoming());
    events_.Drain();
}

void PhysicsWorld::SortWriteOrder() {
    // A stable counting sort by depth in the hierarchy, on buffers that keep their capacity.
    const size_t n = bodies_.size();
    sortDepths_.resize(n);
    size_t deepest = 0;
    for (size_t i = 0; i < n; ++i) {
        size_t depth = 0;
        // Counts every ancestor, with or without a body, so a parent's depth is smaller than its
        // children's.
        for (Transform* t = bodies_[i]->transform()->parent(); t; t = t->parent()) ++depth;
        sortDepths_[i] = depth;
        deepest = std::max(deepest, depth);
    }
    // Depths 1, 0, 1 are counted as 0, 1, 2, and the running sums 0, 1, 3 make 0 the first slot of
    // depth 0 and 1 that of depth 1. The second body then goes to slot 0, the first to 1 and the
    // third to 2. The size is deepest + 2 because counts are kept at depth + 1.
    depthStarts_.assign(deepest + 2, 0);
    for (size_t depth : sortDepths_) ++depthStarts_[depth + 1];
    for (size_t d = 1; d < depthStarts_.size(); ++d) depthStarts_[d] += depthStarts_[d - 1];
    writeOrder_.resize(n);
    writeParents_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // Taking a slot moves the start on, so bodies of equal depth keep their creation order.
        size_t at = depthStarts_[sortDepths_[i]]++;
        writeOrder_[at] = bodies_[i];
        writeParents_[at] = bodies_[i]->transform()->parent();
    }
    writeOrderDirty_ = false;
}

void PhysicsWorld::WriteTransforms() {
    if (writeOrderDirty_) SortWriteOrder();
    for (size_t i = 0; i < writeOrder_.size(); ++i) {
        // Three stages, each using pointers the one before has asked for: the component, then its
        // transform, b2Body and collider list, then the first collider in that list.
        if (i + 3 * kPrefetchAhead < writeOrder_.size())
            PrefetchComponent(writeOrder_[i + 3 * kPrefetchAhead]);
        if (i + 2 * kPrefetchAhead < writeOrder_.size()) {
            const RigidBody2D* next = writeOrder_[i + 2 * kPrefetchAhead];
            PrefetchTransform(next->transform());
            if (next->body_) Prefetch(next->body_, 0, 64);  // type, flags, position and angle
            if (!next->colliders_.empty()) Prefetch(next->colliders_.data(), 0, sizeof(Collider2D*));
        }
        if (i + kPrefetchAhead < writeOrder_.size() && !writeOrder_[i + kPrefetchAhead]->colliders_.empty())
            PrefetchComponent(writeOrder_[i + kPrefetchAhead]->colliders_.front());
        RigidBody2D* body = writeOrder_[i];
        // A changed parent leads to a new sort in the next call; this pass goes on in the order it
        // has.
        if (body->transform()->parent() != writeParents_[i]) writeOrderDirty_ = true;
        body->WriteToTransform();
    }
}

void PhysicsWorld::CollectBreaks(std::vector<PhysicsEvent>& out) {
    // Box2D turns a joint's impulse into a force with the inverse step: 2 N·s over a step of 0.02
    // s is 2 * 50 = 100 N.
    float inverse = 1 / lastStep_;
    for (size_t i = 0; i < joints_.size(); ++i) {
        if (i + kPrefetchAhead < joints_.size()) PrefetchComponent(joints_[i + kPrefetchAhead]);
        Joint2D* j = joints_[i];
        b2Joint* joint = j->joint_;
        if (!joint || j->broken_) continue;
        // Both infinite means unbreakable. With only one infinite, its comparison below is never
        // true and the other decides.
        if (std::isinf(j->breakForce_) && std::isinf(j->breakTorque_)) continue;
        // A joint of a body out of the simulation is not solved; its reaction is stale.
        if (!joint->GetBodyA()->IsEnabled() || !joint->GetBodyB()->IsEnabled()) continue;
        float force = joint->GetReactionForce(inverse).Length();
        float torque = std::fabs(joint->GetReactionTorque(inverse));
        if (force > j->breakForce_ || torque > j->breakTorque_) {
            // The b2Joint is not destroyed here, so this flag keeps later steps from queuing the
            // break again.
            j->broken_ = true;
            PhysicsEvent e;
            e.kind = PhysicsEvent::Kind::JointBreak;
            e.joint = j;
            out.push_back(e);
        }
    }
}

QueryFilter PhysicsWorld::Resolve(QueryFilter filter) const {
    // Afterwards the filter says Include or Ignore, so callers need only test for Include.
    if (filter.triggers == QueryTriggers::UseWorldSetting)
        filter.triggers = queriesHitTriggers_ ? QueryTriggers::Include : QueryTriggers::Ignore;
    return filter;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, QueryFilter filter) {
    SyncTransforms();
    filter = Resolve(filter);
    return PhysicsQueries(*world_, filter.layerMask, filter.triggers == QueryTriggers::Include, drawOrder_)
        .OverlapPoint(point);
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, QueryFilter filter) {
    std::vector<Collider2D*> all = OverlapPointAll(point, filter);
    // The list is sorted top-most first, so its front is the answer; asking for one costs as much
    // as asking for all.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, QueryFilter filter) {
    SyncTransforms();
    filter = Resolve(filter);
    return PhysicsQueries(*world_, filter.layerMask, filter.triggers == QueryTriggers::Include, drawOrder_)
        .OverlapCircle(center, radius);
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, QueryFilter filter) {
    std::vector<Collider2D*> all = OverlapCircleAll(center, radius, filter);
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                   QueryFilter filter) {
    SyncTransforms();
    filter = Resolve(filter);
    return PhysicsQueries(*world_, filter.layerMask, filter.triggers == QueryTriggers::Include, drawOrder_)
        .Raycast(origin, direction, distance);
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    std::vector<RaycastHit2D> all = RaycastAll(origin, direction, distance, filter);
    // No hit gives a default RaycastHit2D, which tests false because its collider is null.
    return all.empty() ? RaycastHit2D{} : all.front();
}

const DebugDrawData& PhysicsWorld::debugDrawData() {
    // There is no sync here, so transforms moved since the last one are not shown yet. The result
    // refers to debugData_, which later calls reuse.
    PhysicsDebugDraw::Collect(*world_, debugData_);
    return debugData_;
}

}  // namespace engine
