#pragma once
// Base of the joint components. A joint holds the RigidBody2D on its own scene object to a connected
// body, or to the world when there is none (then the connected anchor is a world point).
//
// Anchors are in the local space of their object. With autoConfigureConnectedAnchor the connected anchor
// is computed when the joint is made (and made again: when the connected body, the anchor or the
// collision flag change), so that both ends start at the same world point.
//
// Break force / torque: after every physics step a joint whose reaction force (torque) is strictly above
// its break force (torque), read with that step's 1/h, breaks: every component of its object gets
// OnJointBreak once, then the joint is destroyed. Infinity (the default) is never checked.
//
// A joint whose connected body is destroyed stops holding (it does not fall back to the world).
#include <box2d/b2_joint.h>

#include <limits>

#include "engine/core/Vector.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class b2World;

namespace engine {

class PhysicsWorld;
class RigidBody2D;

class Joint2D : public Component {
  public:
    static constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

    RigidBody2D* attachedRigidbody() const;
    RigidBody2D* connectedBody() const { return connectedBody_.get(); }
    // None holds the joint to the world.
    void SetConnectedBody(RigidBody2D* body);
    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool autoConfigure);
    // Let the two connected bodies collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);
    float breakForce() const { return breakForce_; }
    void SetBreakForce(float force) { breakForce_ = force; }
    float breakTorque() const { return breakTorque_; }
    void SetBreakTorque(float torque) { breakTorque_ = torque; }

    // Reaction at the last physics step (zero while the joint is not in the world).
    Vec2 reactionForce() const;
    float reactionTorque() const;
    Vec2 GetReactionForce(float timeStep) const;
    float GetReactionTorque(float timeStep) const;
    bool broken() const { return broken_; }
    // The joint is in the world (both bodies exist).
    bool live() const { return joint_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    b2Joint* b2joint() const { return joint_; }
    static Joint2D* Of(const b2Joint* joint);

    template <class F>
    static void Describe(F& f) {
        f.Field("connectedBody", &Joint2D::connectedBody_);
        f.Field("anchor", &Joint2D::anchor_);
        f.Field("connectedAnchor", &Joint2D::connectedAnchor_);
        f.Field("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor_);
        f.Field("enableCollision", &Joint2D::enableCollision_);
        f.Field("breakForce", &Joint2D::breakForce_);
        f.Field("breakTorque", &Joint2D::breakTorque_);
    }

  protected:
    Joint2D() = default;
    // A joint that overrides BeforeStep says so here: the world calls it only on those.
    explicit Joint2D(bool tunesBeforeStep) : tunesBeforeStep_(tunesBeforeStep) {}

    struct Frame {
        b2Body* bodyA;  // the connected body, or the world's ground body
        b2Body* bodyB;  // this joint's own body
        b2Vec2 worldAnchorA, worldAnchorB;
        b2Vec2 localAnchorA, localAnchorB;
        bool collideConnected;
    };
    virtual b2Joint* Create(b2World& world, const Frame& frame) = 0;
    // Called before every physics step while the joint is live (on joints made with tunesBeforeStep).
    virtual void BeforeStep(float /*step*/) {}
    virtual const char* kindName() const = 0;
    // Makes the joint again from the current fields (when live or waiting to be made).
    void Rebuild();
    PhysicsWorld* world() const { return world_; }

  private:
    friend class PhysicsWorld;
    friend class PhysicsEventQueue;
    // Makes the b2Joint if possible; false while a body is missing.
    bool Build();
    void DestroyJoint();
    // Box2D destroyed the joint with one of its bodies (connectedSide: the connected one).
    void OnB2JointGone(bool connectedSide);

    // Read by the world's loops over every joint each step: first, in one cache line.
    b2Joint* joint_ = nullptr;
    float breakForce_ = kUnbreakable;
    float breakTorque_ = kUnbreakable;
    bool pending_ = false;  // wanted but not made yet (a body is missing)
    bool broken_ = false;
    bool tunesBeforeStep_ = false;

    Ref<RigidBody2D> connectedBody_;
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool autoConfigureConnectedAnchor_ = true;
    bool enableCollision_ = false;

    PhysicsWorld* world_ = nullptr;
    bool wanted_ = false;         // enabled and active: should be in the world
    bool connectedLost_ = false;  // the connected body was destroyed: hold nothing until told otherwise
    bool warned_ = false;
};

}  // namespace engine
