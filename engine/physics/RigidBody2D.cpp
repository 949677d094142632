/*
 * Ties one scene object's transform to a Box2D body. EnsureBody creates the body on demand,
 * disabled; OnEnable switches it on, and OnDestroy hands its colliders on before removing it.
 * Setters store the value in the component and pass it to the body if there is one, so settings
 * made before the body exists go into its definition. Around each step, SyncFromTransform pushes
 * outside transform changes into the body, BeginMove and EndMove bracket the solver for queued
 * moves, and WriteToTransform copies the result back. The last written pose and the transform's
 * world version tell the two directions apart.
 */
#include "engine/physics/RigidBody2D.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/physics/B2Math.h"
#include "engine/physics/BodyPose.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FiniteGuard.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RigidBody2D)

namespace {
// Any value other than Kinematic and Static, Dynamic included, gives a dynamic body.
b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}
// Lower bound for a mass set by hand, in kilograms: SetMass(0) and SetMass(-5) both store 0.0001,
// which keeps the density computed in RefreshMass above zero.
constexpr float kMinMass = 1e-4f;
}  // namespace

// Safe to call repeatedly: only the first call without a body creates one. When the transform's
// placement is refused, the body starts at a default BodyPose instead.
b2Body* RigidBody2D::EnsureBody() {
    if (body_) return body_;
    world_ = &scene().System<PhysicsWorld>();
    BodyPose pose = BodyPose::Of(*transform());
    if (!AcceptPlacement(*this, "RigidBody2D: placing the body", pose.position.x, pose.position.y,
                         pose.angle))
        pose = BodyPose{};
    b2BodyDef def;
    def.type = ToB2(bodyType_);
    def.position = pose.position;
    def.angle = pose.angle;
    def.linearVelocity = engine::ToB2(velocity_);
    def.angularVelocity = ToRadians(angularVelocity_);
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.enabled = false;  // OnEnable puts it into the simulation
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->b2world().CreateBody(&def);
    // Recording pose and version here makes the new body count as in step with its transform, so
    // the next SyncFromTransform does nothing unless the transform changes again.
    writtenPosition_ = pose.position;
    writtenAngle_ = pose.angle;
    syncedVersion_ = transform()->worldVersion();
    world_->RegisterBody(this);
    RefreshMass();
    // Colliders already standing on a static body of their own, or on a body further up, move over.
    collidersBelow_.clear();
    gameObject()->GetComponentsInChildren(collidersBelow_);
    // Colliders without a Box2D body yet are skipped, as are those whose FindBody answers with a
    // different body.
    for (Collider2D* c : collidersBelow_)
        if (c->b2body_ && c->body_ != this && c->FindBody() == this) c->Reattach();
    return body_;
}

// Reserves room in colliders_ for the colliders found below this object, so attaching them later
// need not grow the vector. The scratch list is emptied but keeps its capacity.
void RigidBody2D::PrepareAhead() {
    collidersBelow_.clear();
    gameObject()->GetComponentsInChildren(collidersBelow_, true);
    colliders_.reserve(collidersBelow_.size());
    collidersBelow_.clear();
}

void RigidBody2D::Awake() {
    // A pooled instance wakes again after its OnDestroy: it starts as a new body would.
    leaving_ = false;
    // A queued flag left from the earlier life would make QueueMove return early, and the new
    // body's moves would never reach the world.
    move_ = {};
    EnsureBody();
}

void RigidBody2D::OnEnable() {
    EnsureBody();
    SyncFromTransform();  // it may have been moved while inactive
    // With simulated_ off the body exists but stays disabled; SetSimulated(true) enables it later.
    if (!simulated_) return;
    body_->SetEnabled(true);
    body_->SetAwake(true);
}

void RigidBody2D::OnDisable() {
    if (!body_ || !body_->IsEnabled()) return;
    body_->SetEnabled(false);
    world_->FlushEvents();
}

void RigidBody2D::OnDestroy() {
    if (!body_) return;
    leaving_ = true;
    // Colliders that stay fall back to the next body up, or to a static body of their own.
    std::vector<Collider2D*> attached = colliders_;
    // Walks a copy because RemoveCollider erases from colliders_, which would upset a loop over
    // the vector itself.
    for (Collider2D* c : attached) {
        if (c->gameObject()->destroyPending())
            c->Detach();
        else
            c->Reattach();
    }
    world_->UnregisterBody(this);
    world_->DestroyBody(body_);
    body_ = nullptr;
    // Comes last because delivered callbacks may run any game code, which then finds body_ already
    // null.
    world_->FlushEvents();
}

void RigidBody2D::SetBodyType(BodyType type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (!body_) return;
    {
        // SetType drops the body's contacts. The scope marks those ends as a type change, and it
        // has to close before the flush below.
        auto transient = world_->TransientContacts();
        body_->SetType(ToB2(type));
    }
    // RefreshMass skips bodies that aren't dynamic, so a mass or density changed meanwhile takes
    // effect only here, once the body is dynamic.
    RefreshMass();
    world_->FlushEvents();
}

void RigidBody2D::SetSimulated(bool simulated) {
    if (simulated == simulated_) return;
    simulated_ = simulated;
    // On an inactive object only the flag changes; OnEnable reads it.
    if (!body_ || !isActiveAndEnabled()) return;
    body_->SetEnabled(simulated);
    if (simulated) body_->SetAwake(true);
    world_->FlushEvents();
}

// velocity_ holds the last value set, not what the simulation made of it. It serves as the answer
// without a body and as the start velocity of the next one.
Vec2 RigidBody2D::velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void RigidBody2D::SetVelocity(Vec2 velocity) {
    if (!AcceptFinite(*this, "RigidBody2D.SetVelocity", velocity)) return;
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(engine::ToB2(velocity));
}

float RigidBody2D::angularVelocity() const {
    return body_ ? ToDegrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void RigidBody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!AcceptFinite(*this, "RigidBody2D.SetAngularVelocity", {degreesPerSecond})) return;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(ToRadians(degreesPerSecond));
}

// Box2D reports zero mass for static and kinematic bodies, so those answer with the configured
// mass.
float RigidBody2D::mass() const {
    return body_ && body_->GetType() == b2_dynamicBody ? body_->GetMass() : mass_;
}

void RigidBody2D::SetMass(float mass) {
    if (!AcceptFinite(*this, "RigidBody2D.SetMass", {mass})) return;
    mass_ = std::max(mass, kMinMass);
    RefreshMass();
}

void RigidBody2D::SetUseAutoMass(bool autoMass) {
    useAutoMass_ = autoMass;
    RefreshMass();
}

// Box2D gives the inertia about the body's origin. Subtracting mass times squared centre offset
// moves it to the centre of mass: 5 about the origin, with mass 2 and the centre 1 m away, gives
// 3.
float RigidBody2D::inertia() const {
    if (!body_) return 0;
    return body_->GetInertia() - body_->GetMass() * b2Dot(body_->GetLocalCenter(), body_->GetLocalCenter());
}

Vec2 RigidBody2D::worldCenterOfMass() const {
    return body_ ? FromB2(body_->GetWorldCenter()) : position();
}

void RigidBody2D::SetLinearDrag(float drag) {
    if (!AcceptFinite(*this, "RigidBody2D.SetLinearDrag", {drag})) return;
    linearDrag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void RigidBody2D::SetAngularDrag(float drag) {
    if (!AcceptFinite(*this, "RigidBody2D.SetAngularDrag", {drag})) return;
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void RigidBody2D::SetGravityScale(float scale) {
    if (!AcceptFinite(*this, "RigidBody2D.SetGravityScale", {scale})) return;
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void RigidBody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (body_) body_->SetFixedRotation(freeze);
}

Vec2 RigidBody2D::position() const {
    return body_ ? FromB2(body_->GetPosition()) : transform()->position().xy();
}

float RigidBody2D::rotation() const {
    return ToDegrees(body_ ? body_->GetAngle() : BodyPose::Of(*transform()).angle);
}

Vec2 RigidBody2D::GetPointVelocity(Vec2 worldPoint) const {
    return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(engine::ToB2(worldPoint))) : Vec2{};
}

// Without a body the call has no effect and isn't remembered. On a 2 kg body with a 0.02 s step,
// 10 as Force adds 0.1 m/s over the step, while 10 as Impulse adds 5 m/s at once.
void RigidBody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!AcceptFinite(*this, "RigidBody2D.AddForce", force)) return;
    if (!body_) return;
    if (mode == ForceMode2D::Force)
        body_->ApplyForceToCenter(engine::ToB2(force), true);
    else
        body_->ApplyLinearImpulseToCenter(engine::ToB2(force), true);
}

void RigidBody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!AcceptFinite(*this, "RigidBody2D.AddForceAtPosition",
                      {force.x, force.y, worldPoint.x, worldPoint.y}))
        return;
    if (!body_) return;
    if (mode == ForceMode2D::Force)
        body_->ApplyForce(engine::ToB2(force), engine::ToB2(worldPoint), true);
    else
        body_->ApplyLinearImpulse(engine::ToB2(force), engine::ToB2(worldPoint), true);
}

void RigidBody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!AcceptFinite(*this, "RigidBody2D.AddTorque", {torque})) return;
    if (!body_) return;
    if (mode == ForceMode2D::Force)
        body_->ApplyTorque(torque, true);
    else
        body_->ApplyAngularImpulse(torque, true);
}

// Only records the target; BeginMove acts on it. A second call before the step replaces the first
// target.
void RigidBody2D::MovePosition(Vec2 position) {
    if (!AcceptPlacement(*this, "RigidBody2D.MovePosition", position.x, position.y, 0)) return;
    move_.position = true;
    move_.targetPosition = engine::ToB2(position);
    QueueMove();
}

void RigidBody2D::MoveRotation(float degrees) {
    if (!AcceptFinite(*this, "RigidBody2D.MoveRotation", {degrees})) return;
    move_.rotation = true;
    move_.targetAngle = ToRadians(degrees);
    QueueMove();
}

void RigidBody2D::QueueMove() {
    // Nothing to move while the object has never been active.
    if (!body_) {
        move_.position = move_.rotation = false;
        return;
    }
    // Position and rotation share one queue entry. BeginMove clears the flag, so a request made
    // after it queues again for a later step.
    if (move_.queued) return;
    move_.queued = true;
    world_->QueueMove(this);
}

bool RigidBody2D::IsAwake() const {
    return body_ && body_->IsAwake();
}
void RigidBody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}
void RigidBody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

// Needs an existing body, since body_ is used unchecked.
void RigidBody2D::AddCollider(Collider2D* collider) {
    colliders_.push_back(collider);
    RefreshMass();
    if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
}

void RigidBody2D::RemoveCollider(Collider2D* collider) {
    std::erase(colliders_, collider);
    RefreshMass();
}

// Must run after any change to the fixtures, the mass settings or the body type.
void RigidBody2D::RefreshMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    if (useAutoMass_) {
        for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
            f->SetDensity(Collider2D::FromFixture(f)->density());
        body_->ResetMassData();
        return;
    }
    // Spread the mass evenly over the shapes' area, so Box2D's own resets (type changes) keep it.
    float area = 0;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData unit;
        // At density 1 a shape's mass equals its area. With mass 6 and shapes of area 1 and 2, the
        // density becomes 2 and the shapes weigh 2 and 4.
        f->GetShape()->ComputeMass(&unit, 1);
        area += unit.mass;
    }
    if (area > 1e-9f) {
        for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(mass_ / area);
        body_->ResetMassData();
    } else {
        // Without any area no density can yield the mass, so it is set directly at the body's
        // origin. Zero inertia means torques don't turn the body.
        b2MassData data;
        data.mass = mass_;
        data.center.SetZero();
        data.I = 0;
        body_->SetMassData(&data);
    }
}

void RigidBody2D::SyncFromTransform() {
    if (!body_) return;
    uint32_t version = transform()->worldVersion();
    if (version == syncedVersion_) return;
    // Stored before the placement check, so a refused pose is reported once per transform change
    // and not on every sync.
    syncedVersion_ = version;
    BodyPose pose = BodyPose::Of(*transform());
    if (!AcceptPlacement(*this, "RigidBody2D: moving the transform", pose.position.x, pose.position.y,
                         pose.angle))
        return;
    if (pose.SameAs(BodyPose::Of(*body_))) return;
    // Velocities survive the teleport. SetTransform doesn't wake a sleeping body, hence the
    // explicit wake below.
    body_->SetTransform(pose.position, pose.angle);
    writtenPosition_ = pose.position;
    writtenAngle_ = pose.angle;
    if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
    WakeNeighbours(*body_);
}

bool RigidBody2D::WriteToTransform() {
    if (!body_ || !body_->IsEnabled() || body_->GetType() == b2_staticBody) return false;
    const b2Vec2& p = body_->GetPosition();
    float angle = body_->GetAngle();
    // Exact comparison is intended: the written values are copies of the body's own, so a resting
    // body compares equal.
    bool moved = p.x != writtenPosition_.x || p.y != writtenPosition_.y || angle != writtenAngle_;
    // The version also changes when a parent is written first; the child must then be written
    // again to keep its own world pose.
    if (!moved && transform()->worldVersion() == syncedVersion_) return false;
    BodyPose{p, angle}.WriteTo(*transform());
    writtenPosition_ = p;
    writtenAngle_ = angle;
    // Read after the write, otherwise SyncFromTransform would take this change for one made by
    // game code.
    syncedVersion_ = transform()->worldVersion();
    for (Collider2D* c : colliders_) c->MarkSynced();
    return true;
}

void RigidBody2D::BeginMove(float step) {
    move_.queued = false;
    if (!body_ || !body_->IsEnabled() || body_->GetType() == b2_staticBody) {
        move_.position = move_.rotation = false;
        return;
    }
    bool dynamic = body_->GetType() == b2_dynamicBody;
    if (move_.rotation) {
        move_.savedAngular = body_->GetAngularVelocity();
        // The difference isn't wrapped: going from 350 to 10 degrees turns back through 340.
        move_.driveAngular = (move_.targetAngle - body_->GetAngle()) / step;
        body_->SetAngularVelocity(move_.driveAngular);
        // Damping would slow the body within the step and make it fall short of the target.
        body_->SetAngularDamping(0);
    }
    if (move_.position) {
        move_.savedVelocity = body_->GetLinearVelocity();
        // From x = 1 to 1.5 in a 0.02 s step takes 25 m/s.
        move_.driveVelocity = (1 / step) * (move_.targetPosition - body_->GetPosition());
        // Gravity acts during the step too: aim so that it lands on the target.
        if (dynamic)
            move_.driveVelocity -= (step * body_->GetGravityScale()) * body_->GetWorld()->GetGravity();
        body_->SetLinearVelocity(move_.driveVelocity);
        body_->SetLinearDamping(0);
    }
    move_.active = true;
    body_->SetAwake(true);
}

void RigidBody2D::EndMove() {
    if (!move_.active) return;
    move_.active = false;
    bool dynamic = body_->GetType() == b2_dynamicBody;
    if (move_.rotation) {
        // What the solver added on top of the drive, from contacts, joints and forces, is kept;
        // the drive itself is removed. Kinematic bodies aren't changed by the solver, so they
        // simply get their old velocity back.
        float added = dynamic ? body_->GetAngularVelocity() - move_.driveAngular : 0;
        body_->SetAngularVelocity(move_.savedAngular + added);
        body_->SetAngularDamping(angularDrag_);
        move_.rotation = false;
    }
    if (move_.position) {
        // Driven at 25 and slowed to 22 by a contact, a body that had 3 m/s before ends with 3 - 3
        // = 0. Gravity's share is kept the same way, so falling speed still builds up.
        b2Vec2 added = dynamic ? body_->GetLinearVelocity() - move_.driveVelocity : b2Vec2(0, 0);
        body_->SetLinearVelocity(move_.savedVelocity + added);
        body_->SetLinearDamping(linearDrag_);
        move_.position = false;
    }
}

}  // namespace engine
