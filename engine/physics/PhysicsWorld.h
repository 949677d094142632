#pragma once
// The scene's 2D physics: a Box2D world stepped at the fixed step (the scene's accumulator decides how
// many steps a frame gets), the registry of bodies, colliders and joints, the layer collision matrix,
// queries and debug drawing. Created on demand with scene.System<PhysicsWorld>().
//
// Each physics step, after the components' FixedUpdate:
//   1. bodies and colliders follow transforms moved by game code (teleports), waiting joints are made;
//   2. pending MovePosition / MoveRotation become velocities; springs retune to the current masses;
//   3. b2World::Step(h, 8, 3);
//   4. moves are taken back out; transforms take the bodies' poses (parents before children);
//   5. joints whose reaction exceeds their break force are collected (with this step's 1/h);
//   6. delivery: joint breaks, then trigger enter / stay / exit, then collision enter / stay / exit.
// Game code never runs inside Box2D's callbacks, so callbacks may change the world freely.
#include <box2d/b2_world.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/DrawOrder.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsDebugDraw.h"
#include "engine/physics/PhysicsEventQueue.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class Joint2D;
class Transform;

class PhysicsWorld final : public SceneSystem, private b2DestructionListener {
  public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);
    int velocityIterations() const { return velocityIterations_; }
    int positionIterations() const { return positionIterations_; }
    void SetIterations(int velocity, int position);

    // Layer collision matrix (every layer collides with every layer at first). A change applies to
    // contacts already touching from the next step on.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const { return !layers_.Collides(a, b); }
    uint32_t GetLayerCollisionMask(int layer) const { return layers_.MaskOf(layer); }

    // Whether queries report triggers when their filter says UseWorldSetting.
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // Queries see transforms moved by game code this frame. Overlap results are sorted top-most first
    // (see DrawOrder), ray hits by distance.
    Collider2D* OverlapPoint(Vec2 point, QueryFilter filter = {});
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, QueryFilter filter = {});
    Collider2D* OverlapCircle(Vec2 center, float radius, QueryFilter filter = {});
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, QueryFilter filter = {});
    // A zero direction tests the origin only: the top-most collider containing it, at distance 0.
    // Rays longer than kMaxRayLength are cut there.
    static constexpr float kMaxRayLength = 1e4f;
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kMaxRayLength,
                         QueryFilter filter = {});
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kMaxRayLength,
                                         QueryFilter filter = {});

    // The renderer's sort key per collider, for "top-most" (null restores world z only).
    void SetDrawOrderProvider(DrawOrderProvider provider) { drawOrder_ = std::move(provider); }

    // Debug drawing: off by default; the data is rebuilt on request after the world changed.
    bool debugDrawEnabled() const { return debugDraw_; }
    void SetDebugDrawEnabled(bool enabled) { debugDraw_ = enabled; }
    const DebugDrawData& debugDrawData();

    // Brings bodies and colliders up to date with transforms moved by game code.
    void SyncTransforms();
    void OnFixedStep(float step) override;

    long stepCount() const { return stepCount_; }
    float lastStep() const { return lastStep_; }
    float lastInverseStep() const { return lastStep_ > 0 ? 1 / lastStep_ : 0; }

    // Engine side (components).
    b2World& b2world() { return *world_; }
    b2Body* ground() const { return ground_; }
    uint64_t NextId() { return ++nextId_; }
    void RegisterBody(RigidBody2D* body);
    void UnregisterBody(RigidBody2D* body);
    void RegisterCollider(Collider2D* collider);
    void UnregisterCollider(Collider2D* collider);
    void RegisterJoint(Joint2D* joint);
    void UnregisterJoint(Joint2D* joint);
    void QueueMove(RigidBody2D* body);
    // Box2D destroys the body's joints with it; they learn which end went.
    void DestroyBody(b2Body* body);
    // Delivers exits caused outside a step (bodies or colliders leaving the simulation).
    void FlushEvents();
    // While alive, ends of contacts are shape or type changes, not separations.
    class TransientScope {
      public:
        explicit TransientScope(ContactTracker& tracker) : tracker_(tracker) { tracker_.BeginTransient(); }
        ~TransientScope() { tracker_.EndTransient(); }
        TransientScope(const TransientScope&) = delete;
        TransientScope& operator=(const TransientScope&) = delete;

      private:
        ContactTracker& tracker_;
    };
    [[nodiscard]] TransientScope TransientContacts() { return TransientScope(tracker_); }
    const ContactTracker& contacts() const { return tracker_; }

  private:
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;
    void BuildPendingJoints();
    void WriteTransforms();
    void CollectBreaks(std::vector<PhysicsEvent>& out);
    void SortWriteOrder();
    QueryFilter Resolve(QueryFilter filter) const;

    ContactTracker tracker_;
    LayerMatrix layers_;
    PhysicsEventQueue events_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    b2Body* destroying_ = nullptr;
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
    bool queriesHitTriggers_ = true;
    bool debugDraw_ = false;
    DebugDrawData debugData_;
    DrawOrderProvider drawOrder_;

    static constexpr size_t kReservedBodies = 128;
    std::vector<RigidBody2D*> bodies_;              // in creation order
    std::vector<RigidBody2D*> writeOrder_;          // parents before children
    std::vector<Transform*> writeParents_;          // each one's parent when sorted
    std::vector<size_t> sortDepths_, depthStarts_;  // the sort's scratch
    bool writeOrderDirty_ = false;
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;
    std::vector<RigidBody2D*> moves_;
    std::vector<RigidBody2D*> moving_;  // the moves of the step under way
    std::vector<Collider2D*> moved_;
    std::vector<PhysicsEvent> loose_;
    long stepCount_ = 0;
    float lastStep_ = 0;
    uint64_t nextId_ = 0;
};

}  // namespace engine
