/*
 * Ties a joint component to the lifetime of a b2Joint. OnEnable registers with the world and tries
 * Build; while a body is missing the joint stays pending. Most setters store their field and call
 * Rebuild, which destroys the b2Joint and makes it again through the subclass's Create.
 */
#include "engine/physics/Joint2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/B2Math.h"
#include "engine/physics/FiniteGuard.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/scene/Scene.h"

namespace engine {

Joint2D* Joint2D::Of(const b2Joint* joint) {
    // Reads back the pointer that Build stores in the joint's user data.
    return reinterpret_cast<Joint2D*>(const_cast<b2Joint*>(joint)->GetUserData().pointer);
}

RigidBody2D* Joint2D::attachedRigidbody() const {
    // A body that is leaving is skipped, so that a rebuilt joint does not attach to it.
    for (const auto& c : gameObject()->components())
        if (auto* body = dynamic_cast<RigidBody2D*>(c.get()); body && !body->leaving_) return body;
    return nullptr;
}

void Joint2D::SetConnectedBody(RigidBody2D* body) {
    connectedBody_ = body;
    // Clears the lost state, or Build would go on holding nothing.
    connectedLost_ = false;
    Rebuild();
}

void Joint2D::SetAnchor(Vec2 anchor) {
    if (!AcceptFinite(*this, "Joint2D.SetAnchor", anchor)) return;
    anchor_ = anchor;
    Rebuild();
}

void Joint2D::SetConnectedAnchor(Vec2 anchor) {
    if (!AcceptFinite(*this, "Joint2D.SetConnectedAnchor", anchor)) return;
    connectedAnchor_ = anchor;
    // With auto-configuration on, Build would overwrite this value, so a rebuild would gain
    // nothing.
    if (!autoConfigureConnectedAnchor_) Rebuild();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
    // Takes effect at the next build; the live joint stays as it is.
    autoConfigureConnectedAnchor_ = autoConfigure;
}

void Joint2D::SetEnableCollision(bool enable) {
    if (enable == enableCollision_) return;
    enableCollision_ = enable;
    Rebuild();
}

Vec2 Joint2D::reactionForce() const {
    return joint_ && world_ ? FromB2(joint_->GetReactionForce(world_->lastInverseStep())) : Vec2{};
}

float Joint2D::reactionTorque() const {
    return joint_ && world_ ? joint_->GetReactionTorque(world_->lastInverseStep()) : 0.f;
}

Vec2 Joint2D::GetReactionForce(float timeStep) const {
    return joint_ && timeStep > 0 ? FromB2(joint_->GetReactionForce(1 / timeStep)) : Vec2{};
}

float Joint2D::GetReactionTorque(float timeStep) const {
    return joint_ && timeStep > 0 ? joint_->GetReactionTorque(1 / timeStep) : 0.f;
}

void Joint2D::OnEnable() {
    world_ = &scene().System<PhysicsWorld>();
    wanted_ = true;
    world_->RegisterJoint(this);
    pending_ = !Build();
}

void Joint2D::OnDisable() {
    // OnDestroy calls this as well, so a second call must do nothing.
    if (!wanted_) return;
    wanted_ = false;
    pending_ = false;
    DestroyJoint();
    world_->UnregisterJoint(this);
}

void Joint2D::OnDestroy() {
    OnDisable();
}

void Joint2D::Rebuild() {
    if (!wanted_ || broken_) return;
    DestroyJoint();
    pending_ = !Build();
}

bool Joint2D::Build() {
    // True means there is nothing to wait for, not that a joint was made; callers derive pending_
    // from it.
    if (!wanted_ || broken_ || joint_ || connectedLost_ || connectedBody_.expired()) return true;
    RigidBody2D* own = attachedRigidbody();
    RigidBody2D* other = connectedBody_.get();
    if (!own || own == other) {
        if (!warned_) {
            warned_ = true;
            Log::Warning(std::string(kindName()) + " on '" + name() +
                         (own ? "' is connected to its own body (expected another RigidBody2D or none)"
                              : "' has no RigidBody2D on its object (expected one next to the joint)"));
        }
        // A missing own body may still be added, so the joint stays pending; a joint to its own
        // body is given up until a rebuild.
        return own != nullptr;
    }
    // The connected body may not be awake yet (its object still inactive): wait for it.
    b2Body* a = other ? other->b2body() : world_->ground();
    if (!a) return false;
    b2Body* b = own->EnsureBody();
    // The local anchors below come from the b2Body poses, the world anchors from the scene
    // transforms. Both bodies must match their transforms first, or the anchors would be off.
    own->SyncFromTransform();
    if (other) other->SyncFromTransform();

    Frame frame;
    frame.bodyA = a;
    frame.bodyB = b;
    frame.worldAnchorB = engine::ToB2(transform()->TransformPoint(anchor_));
    if (autoConfigureConnectedAnchor_) {
        Vec2 world = FromB2(frame.worldAnchorB);
        // With the anchor at world (3, 2) and an unrotated, unscaled body at (1, 2), this gives
        // (2, 0).
        connectedAnchor_ = other ? other->transform()->InverseTransformPoint(world) : world;
    }
    frame.worldAnchorA =
        engine::ToB2(other ? other->transform()->TransformPoint(connectedAnchor_) : connectedAnchor_);
    frame.localAnchorA = a->GetLocalPoint(frame.worldAnchorA);
    frame.localAnchorB = b->GetLocalPoint(frame.worldAnchorB);
    frame.collideConnected = enableCollision_;
    joint_ = Create(world_->b2world(), frame);
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    if (a->GetType() != b2_staticBody) a->SetAwake(true);
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
    return true;
}

void Joint2D::DestroyJoint() {
    if (!joint_) return;
    world_->b2world().DestroyJoint(joint_);
    joint_ = nullptr;
}

void Joint2D::OnB2JointGone(bool connectedSide) {
    // Box2D frees this joint itself, so only the pointer is dropped; destroying it here would free
    // it twice.
    joint_ = nullptr;
    // Without its connected body it holds nothing; without its own one it waits for a new one.
    if (connectedSide) {
        connectedLost_ = true;
    } else {
        pending_ = wanted_ && !broken_;
    }
}

}  // namespace engine
