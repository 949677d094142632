/*
 * Keeps a collider's Box2D fixtures in step with its component and transform. Attach takes the
 * nearest RigidBody2D at or above the object, or makes a static body of its own, and has
 * BuildShape put the fixtures on it; Detach undoes that. Setters that alter fixtures replace them
 * through this pair, while SyncFromTransform moves an owned body or reattaches when the
 * transform's version has changed. A non-null b2body_ marks the attached state.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/B2Math.h"
#include "engine/physics/BodyPose.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/FiniteGuard.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/ShapeSink.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

bool NearlyEqual(const Affine2& x, const Affine2& y) {
    // Inverting and multiplying leaves rounding noise, which must not rebuild the shape on each
    // move. A shift of 0.00005 counts as equal, one of 0.0002 does not.
    constexpr float kLinear = 1e-5f, kPlace = 1e-4f;
    return std::fabs(x.a - y.a) <= kLinear && std::fabs(x.b - y.b) <= kLinear &&
           std::fabs(x.c - y.c) <= kLinear && std::fabs(x.d - y.d) <= kLinear &&
           std::fabs(x.tx - y.tx) <= kPlace && std::fabs(x.ty - y.ty) <= kPlace;
}

}  // namespace

SceneObject* Collision2D::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* Collision2D::transform() const {
    return collider ? collider->transform() : nullptr;
}

Collider2D* Collider2D::FromFixture(const b2Fixture* fixture) {
    uintptr_t data = const_cast<b2Fixture*>(fixture)->GetUserData().pointer;
    // The mask strips the layer that FixtureData may have packed above the address.
    return reinterpret_cast<Collider2D*>(data & kColliderBits);
}

int Collider2D::LayerOfFixture(const b2Fixture* fixture) {
    uintptr_t data = const_cast<b2Fixture*>(fixture)->GetUserData().pointer;
    if constexpr (kTagged) return static_cast<int>(data >> kLayerShift);
    return reinterpret_cast<const Collider2D*>(data)->gameObject()->layer();
}

uintptr_t Collider2D::FixtureData() const {
    uintptr_t self = reinterpret_cast<uintptr_t>(this);
    // Layer 5 is stored as 5 << kLayerShift, and LayerOfFixture shifts it back without touching
    // the collider. The mask keeps the layer within 0 to 31.
    if constexpr (kTagged) return self | (static_cast<uintptr_t>(gameObject()->layer() & 31) << kLayerShift);
    return self;
}

void Collider2D::OnLayerChanged() {
    // The user data may hold a copy of the layer, so live fixtures are rewritten in place; their
    // shapes stay.
    for (b2Fixture* fixture : fixtures_) fixture->GetUserData().pointer = FixtureData();
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    Rebuild();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    // A trigger and a solid shape are different contacts: end the old ones for real.
    if (!b2body_) return;
    // Rebuild would hold TransientContacts across the swap, so the two steps run bare here.
    Detach();
    Attach();
    world_->FlushEvents();
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    Rebuild();
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    Rebuild();
}

void Collider2D::SetDensity(float density) {
    density_ = density;
    // Fixtures are built with density 1 whatever density_ is, so no shape needs replacing.
    if (body_) body_->RefreshMass();
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    for (const b2Fixture* f : fixtures_)
        if (f->TestPoint(ToB2(worldPoint))) return true;
    return false;
}

Rect Collider2D::bounds() const {
    if (fixtures_.empty()) return {};
    b2AABB total;
    // A b2AABB starts unset, so the first box seeds the total; combining it again in the loop
    // changes nothing.
    fixtures_.front()->GetShape()->ComputeAABB(&total, fixtures_.front()->GetBody()->GetTransform(), 0);
    for (const b2Fixture* f : fixtures_) {
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
            total.Combine(box);
        }
    }
    return {total.lowerBound.x, total.lowerBound.y, total.upperBound.x - total.lowerBound.x,
            total.upperBound.y - total.lowerBound.y};
}

void Collider2D::Awake() {
    // A pooled instance wakes again after its OnDestroy: it is numbered anew, as a new collider would be.
    id_ = 0;
    warnedEmpty_ = false;
}

void Collider2D::OnEnable() {
    Attach();
}

void Collider2D::OnDisable() {
    if (!b2body_) return;
    Detach();
    world_->FlushEvents();
}

void Collider2D::OnDestroy() {
    // After an earlier OnDisable b2body_ is null and this does nothing.
    OnDisable();
}

// The search starts at the collider's own object and the nearest body wins. One marked leaving_ is
// passed over, so a reattaching collider goes to a body further up or gets a static one.
RigidBody2D* Collider2D::FindBody() const {
    for (Transform* t = transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* body = dynamic_cast<RigidBody2D*>(c.get()); body && !body->leaving_) return body;
    return nullptr;
}

Affine2 Collider2D::ShapeToBody(const b2Body& body) const {
    // A body frame has no scale, so scale and mirroring stay in the result. With no rotation, a
    // body at x 10 and an object at x 12 give an offset of 2.
    return AffineOf(body.GetTransform()).Inverse() * transform()->LocalToWorld();
}

void Collider2D::Attach() {
    if (b2body_) return;
    world_ = &scene().System<PhysicsWorld>();
    // Only an unnumbered collider takes an id, so reattaching keeps the old one.
    if (id_ == 0) id_ = world_->NextId();
    body_ = FindBody();
    if (body_) {
        b2body_ = body_->EnsureBody();
    } else {
        BodyPose pose = BodyPose::Of(*transform());
        if (!AcceptPlacement(*this, "Collider2D: placing the body", pose.position.x, pose.position.y,
                             pose.angle))
            pose = BodyPose{};
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = pose.position;
        def.angle = pose.angle;
        b2body_ = world_->b2world().CreateBody(&def);
        ownsBody_ = true;
    }
    // Set before the shapes are built from it, and kept as the reference that SyncFromTransform
    // compares against.
    shapeToBody_ = ShapeToBody(*b2body_);
    b2FixtureDef base;
    base.friction = friction_;
    base.restitution = bounciness_;
    base.isSensor = isTrigger_;
    base.density = 1;
    base.userData.pointer = FixtureData();
    ShapeSink sink(*b2body_, shapeToBody_, base, fixtures_);
    BuildShape(sink);
    if (fixtures_.empty() && !warnedEmpty_) {
        warnedEmpty_ = true;
        Log::Warning(std::string(kindName()) + " on '" + name() +
                     "' has no shape of usable size (expected a size above Box2D's 0.005 m slop); it does "
                     "not collide");
    }
    if (body_) body_->AddCollider(this);
    world_->RegisterCollider(this);
    syncedVersion_ = transform()->worldVersion();
}

void Collider2D::Detach() {
    if (!b2body_) return;
    // The body may carry other colliders' fixtures, so only this collider's own are destroyed,
    // while the body still exists.
    for (b2Fixture* f : fixtures_) b2body_->DestroyFixture(f);
    fixtures_.clear();
    if (ownsBody_)
        world_->DestroyBody(b2body_);
    else if (body_)
        body_->RemoveCollider(this);
    b2body_ = nullptr;
    body_ = nullptr;
    ownsBody_ = false;
    // world_ stays set, because callers still flush events through it after detaching.
    world_->UnregisterCollider(this);
}

void Collider2D::Reattach() {
    // Held until the function returns, so it spans both the detach and the attach. The collider
    // must be attached on entry, as the contact list is read from b2body_.
    auto transient = world_->TransientContacts();
    // Sleeping bodies would never report the new shape touching them again.
    for (b2ContactEdge* edge = b2body_->GetContactList(); edge; edge = edge->next)
        if (edge->other->GetType() != b2_staticBody) edge->other->SetAwake(true);
    Detach();
    Attach();
}

void Collider2D::Rebuild() {
    // A detached collider just keeps the new value; Attach reads it later.
    if (!b2body_) return;
    Reattach();
    world_->FlushEvents();
}

void Collider2D::SyncFromTransform() {
    uint32_t version = transform()->worldVersion();
    if (version == syncedVersion_) return;
    // Recorded before the checks below, so a refused placement is reported once per transform
    // change, not on each call. The body then stays where it was.
    syncedVersion_ = version;
    const Affine2 world = transform()->LocalToWorld();
    // One NaN or infinity makes the whole sum non-finite, so a single test covers all six terms.
    const bool finite = std::isfinite(world.a + world.b + world.c + world.d + world.tx + world.ty);
    if (!finite || std::fabs(world.tx) > kMaxWorldCoordinate || std::fabs(world.ty) > kMaxWorldCoordinate) {
        // A body on the same object says so itself.
        if (!body_ || body_->gameObject() != gameObject()) {
            if (!finite)
                RefuseNonFinite(*this, "Collider2D: moving the transform", {world.tx, world.ty});
            else
                AcceptPlacement(*this, "Collider2D: moving the transform", world.tx, world.ty, 0);
        }
        return;
    }
    // The object may now sit under another body. Reattach also renews the pose, shapeToBody_ and
    // the version, so nothing remains to be done.
    if (FindBody() != body_) {
        Reattach();
        return;
    }
    if (ownsBody_) {
        BodyPose pose = BodyPose::Of(*transform());
        // An unchanged pose is skipped, which spares waking the neighbours for nothing.
        if (!pose.SameAs(BodyPose::Of(*b2body_))) {
            b2body_->SetTransform(pose.position, pose.angle);
            WakeNeighbours(*b2body_);
        }
    }
    // Moved relative to its body, scaled or mirrored: the shape itself changed.
    if (!NearlyEqual(ShapeToBody(*b2body_), shapeToBody_)) Reattach();
}

void Collider2D::MarkSynced() {
    // Counts the current transform as handled, so SyncFromTransform returns at once until the
    // version changes again.
    syncedVersion_ = transform()->worldVersion();
}

}  // namespace engine
