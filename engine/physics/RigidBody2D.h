#pragma once
// A body of the physics world on a scene object. Its transform and the Box2D body follow each other:
// after every physics step the transform takes the body's pose, and moving the transform from game code
// teleports the body (at the next step or query, waking what touches it).
//
// The body exists while its object is active; deactivating the object or switching `simulated` off takes
// it out of the simulation (its contacts exit, its velocity is kept) and it comes back awake.
// mass is the body's mass whatever its colliders (unless useAutoMass, where it is density × area).
// Angles are degrees and angular velocities degrees per second.
#include <box2d/b2_body.h>

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider2D;
class PhysicsWorld;

class RigidBody2D : public Component {
  public:
    BodyType bodyType() const { return bodyType_; }
    // Switching at run time keeps the touching contacts (no exit and enter again).
    void SetBodyType(BodyType type);
    bool isKinematic() const { return bodyType_ == BodyType::Kinematic; }
    void SetIsKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    void AddVelocity(Vec2 delta) { SetVelocity(velocity() + delta); }
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    float mass() const;
    void SetMass(float mass);
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool autoMass);
    float inertia() const;  // about the centre of mass
    Vec2 worldCenterOfMass() const;
    float linearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    // The body's pose (the transform's until the body exists).
    Vec2 position() const;
    float rotation() const;  // degrees, not wrapped
    Vec2 GetPointVelocity(Vec2 worldPoint) const;

    // No effect on kinematic and static bodies. Forces act during the next physics step only.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Reach this position / angle during the next physics step, by the velocity that takes the body there
    // (so it pushes what it meets; contacts may stop it short; drag does not apply). Only the last call
    // before a step counts. After the step the body gets back the velocity it had, plus whatever the
    // step's contacts and joints added. Meant for kinematic bodies and for turning dynamic ones.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    bool IsAwake() const;
    void WakeUp();
    void Sleep();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Room in its lists for the colliders below it, so that its first life does not grow them.
    void PrepareAhead() override;

    // Engine side: the Box2D body, created on first use.
    b2Body* b2body() const { return body_; }
    b2Body* EnsureBody();
    const std::vector<Collider2D*>& colliders() const { return colliders_; }

    template <class F>
    static void Describe(F& f) {
        f.Field("bodyType", &RigidBody2D::bodyType_);
        f.Field("simulated", &RigidBody2D::simulated_);
        f.Field("mass", &RigidBody2D::mass_);
        f.Field("useAutoMass", &RigidBody2D::useAutoMass_);
        f.Field("linearDrag", &RigidBody2D::linearDrag_);
        f.Field("angularDrag", &RigidBody2D::angularDrag_);
        f.Field("gravityScale", &RigidBody2D::gravityScale_);
        f.Field("freezeRotation", &RigidBody2D::freezeRotation_);
        f.Method("WakeUp", &RigidBody2D::WakeUp);
    }

  private:
    friend class PhysicsWorld;
    friend class Collider2D;
    friend class Joint2D;

    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    void RefreshMass();
    void QueueMove();
    // Before each step: teleport to a transform moved by game code.
    void SyncFromTransform();
    // After each step: write the pose to the transform if it moved (or an ancestor's write moved it).
    bool WriteToTransform();
    // Around the step: turn pending moves into velocities, then take the drive back out.
    void BeginMove(float step);
    void EndMove();

    // Read by the world's loops over every body each step: first, beside the cached transform.
    b2Body* body_ = nullptr;
    uint32_t syncedVersion_ = 0;
    float writtenAngle_ = 0;
    b2Vec2 writtenPosition_{0, 0};
    std::vector<Collider2D*> colliders_;

    BodyType bodyType_ = BodyType::Dynamic;
    bool simulated_ = true;
    float mass_ = 1;
    bool useAutoMass_ = false;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    bool freezeRotation_ = false;
    Vec2 velocity_{};            // until the body exists
    float angularVelocity_ = 0;  // degrees per second, until the body exists

    PhysicsWorld* world_ = nullptr;
    bool leaving_ = false;                     // being destroyed: colliders look past it
    std::vector<Collider2D*> collidersBelow_;  // EnsureBody's scratch

    struct Move {
        bool position = false, rotation = false, queued = false;
        b2Vec2 targetPosition{0, 0};
        float targetAngle = 0;
        b2Vec2 savedVelocity{0, 0}, driveVelocity{0, 0};
        float savedAngular = 0, driveAngular = 0;
        bool active = false;
    } move_;
};

}  // namespace engine
