#pragma once
// Base of the collider components. A collider gives its scene object a shape in the physics world: on
// the nearest RigidBody2D of the object or its parents, or, without one, on a static body of its own that
// follows the object's transform. Its tag and layer are its scene object's. Several colliders may share
// a body, also from child objects.
//
// Subclasses describe their shape in the object's local space (offset included); scale, rotation and
// mirroring of the transform apply. Changing a field rebuilds the shape at once; contacts that continue
// across the rebuild do not exit and enter again.
#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Affine2.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class RigidBody2D;
class ShapeSink;

class Collider2D : public Component {
  public:
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // A trigger reports enter / stay / exit to OnTrigger* and never pushes anything.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    // Only used by bodies that compute their mass from their colliders (RigidBody2D::useAutoMass).
    float density() const { return density_; }
    void SetDensity(float density);

    // The body this collider moves with; null when it is static.
    RigidBody2D* attachedRigidbody() const { return body_; }
    // In the simulation now (enabled, active, with a shape of usable size).
    bool inWorld() const { return !fixtures_.empty(); }
    bool OverlapPoint(Vec2 worldPoint) const;
    // World-space bounds of the shape; an empty rect when it is not in the world.
    Rect bounds() const;
    // Stable number in order of first use (tie-break for deterministic ordering).
    uint64_t physicsId() const { return id_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Room for one shape, all that a circle or a box needs, so that its first life does not grow the list.
    void PrepareAhead() override { fixtures_.reserve(1); }

    static Collider2D* FromFixture(const b2Fixture* fixture);
    // The layer of the fixture's object, kept in the fixture's own data (its top bits, above any user
    // address) so the contact filter, which Box2D asks for every pair it finds, reads nothing else.
    static int LayerOfFixture(const b2Fixture* fixture);
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    void OnLayerChanged() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("offset", &Collider2D::offset_);
        f.Field("isTrigger", &Collider2D::isTrigger_);
        f.Field("friction", &Collider2D::friction_);
        f.Field("bounciness", &Collider2D::bounciness_);
        f.Field("density", &Collider2D::density_);
    }

  protected:
    virtual void BuildShape(ShapeSink& sink) const = 0;
    // Rebuilds the fixtures after a shape field changed (keeps continuing contacts).
    void Rebuild();
    // Name used in log lines ("BoxCollider2D on 'Crate'").
    virtual const char* kindName() const = 0;

  private:
    // Only 64-bit addresses leave top bits to spare (a 32-bit build reads the layer from the object).
    static constexpr bool kTagged = sizeof(uintptr_t) >= 8;
    static constexpr int kLayerShift = kTagged ? 56 : 0;
    static constexpr uintptr_t kColliderBits = kTagged ? (uintptr_t{1} << kLayerShift) - 1 : ~uintptr_t{0};
    // This collider's address with its object's layer in the top bits.
    uintptr_t FixtureData() const;
    friend class PhysicsWorld;
    friend class RigidBody2D;

    void Attach();
    // Destroys the fixtures (and the own static body). The contacts end (exits are sent).
    void Detach();
    // Detach and attach again inside a transient contact scope.
    void Reattach();
    RigidBody2D* FindBody() const;
    Affine2 ShapeToBody(const b2Body& body) const;
    // Before each step: follow a transform moved by game code.
    void SyncFromTransform();
    void MarkSynced();

    uint32_t syncedVersion_ = 0;  // checked for every collider each step: beside the cached transform

    Vec2 offset_{};
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;

    PhysicsWorld* world_ = nullptr;
    RigidBody2D* body_ = nullptr;  // a body detaches its colliders before it goes
    b2Body* b2body_ = nullptr;     // the body carrying the fixtures (the own static one when body_ is null)
    bool ownsBody_ = false;
    std::vector<b2Fixture*> fixtures_;
    Affine2 shapeToBody_;
    uint64_t id_ = 0;
    bool warnedEmpty_ = false;
};

}  // namespace engine
