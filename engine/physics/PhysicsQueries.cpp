/*
 * Turns Box2D's broad-phase and ray reports into sorted lists of colliders. Each query maps the
 * reported fixtures to colliders, filters them with Accepts and keeps one entry per collider,
 * since a collider can own several fixtures. Raycast starts from OverlapPoint's result, because
 * Box2D's ray cast misses solid shapes that contain the origin, and then adds the hits along the
 * ray. The Box2D world must already match the transforms; PhysicsWorld syncs them before it asks.
 */
#include "engine/physics/PhysicsQueries.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/physics/B2Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Calls visit(fixture) for every fixture whose broad-phase box overlaps `box`.
template <class Visit>
void ForEachInBox(const b2World& world, const b2AABB& box, Visit visit) {
    struct Callback : b2QueryCallback {
        Visit& visit;
        explicit Callback(Visit& v) : visit(v) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(fixture);
            return true;
        }
    } callback(visit);
    const_cast<b2World&>(world).QueryAABB(&callback, box);
}

// A collider comes up again for each further fixture, or edge of a chain, that overlaps; repeats
// are dropped here.
void AddOnce(std::vector<Collider2D*>& list, Collider2D* c) {
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

}  // namespace

// Also refuses fixtures that map to no collider. With mask 0x20 a collider on layer 5 passes, as
// (0x20 >> 5) & 1 is 1; one on layer 4 does not.
bool PhysicsQueries::Accepts(const Collider2D* collider) const {
    if (!collider || (!triggers_ && collider->isTrigger())) return false;
    return LayerMask::Contains(mask_, collider->gameObject()->layer());
}

std::vector<Collider2D*> PhysicsQueries::OverlapPoint(Vec2 point) const {
    std::vector<Collider2D*> found;
    b2Vec2 p = ToB2(point);
    b2AABB box;
    // The box only picks candidates; TestPoint decides. Box2D's edge and chain shapes have no
    // inside, so a point never hits them.
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    ForEachInBox(world_, box, [&](b2Fixture* f) {
        Collider2D* c = Collider2D::FromFixture(f);
        if (Accepts(c) && f->TestPoint(p)) AddOnce(found, c);
    });
    DrawOrder::SortTopMostFirst(found, order_);
    return found;
}

std::vector<Collider2D*> PhysicsQueries::OverlapCircle(Vec2 center, float radius) const {
    std::vector<Collider2D*> found;
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    // A negative radius would turn the box inside out, so it counts as 0.
    circle.m_radius = std::max(radius, 0.f);
    b2AABB box;
    box.lowerBound = circle.m_p - b2Vec2(circle.m_radius, circle.m_radius);
    box.upperBound = circle.m_p + b2Vec2(circle.m_radius, circle.m_radius);
    b2Transform identity;
    identity.SetIdentity();
    ForEachInBox(world_, box, [&](b2Fixture* f) {
        Collider2D* c = Collider2D::FromFixture(f);
        if (!Accepts(c)) return;
        // A chain has one child per edge; the first child that overlaps settles it.
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            if (b2TestOverlap(&circle, 0, f->GetShape(), child, identity, f->GetBody()->GetTransform())) {
                AddOnce(found, c);
                return;
            }
        }
    });
    DrawOrder::SortTopMostFirst(found, order_);
    return found;
}

std::vector<RaycastHit2D> PhysicsQueries::Raycast(Vec2 origin, Vec2 direction, float distance) const {
    std::vector<RaycastHit2D> hits;
    Vec2 dir = direction.Normalized();
    for (Collider2D* c : OverlapPoint(origin)) {
        RaycastHit2D hit;
        hit.collider = c;
        hit.rigidbody = c->attachedRigidbody();
        hit.point = origin;
        hit.normal = -dir;
        hits.push_back(hit);
    }
    // An unbounded ray would overflow Box2D's tree walk.
    float length = std::min(distance, 1e4f);
    // Box2D asserts that a ray has some length, so a zero direction or distance ends with the
    // point hits.
    if (dir.SqrLength() > 0 && length > 0) {
        // Entries below this index contain the origin and stay at distance 0; the callback may
        // replace only later ones.
        size_t inside = hits.size();
        struct Callback : b2RayCastCallback {
            const PhysicsQueries* self;
            std::vector<RaycastHit2D>* hits;
            size_t inside;
            float length;
            float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                                float fraction) override {
                Collider2D* c = Collider2D::FromFixture(f);
                // -1 skips this fixture; the 1 returned below keeps the ray at full length, so
                // farther colliders are still reported.
                if (!self->Accepts(c)) return -1;
                // Fixtures come in no distance order: with length 10, one at fraction 0.6 gives
                // distance 6, and another of the same collider at 0.2 then replaces it with 2.
                for (size_t i = 0; i < hits->size(); ++i) {
                    RaycastHit2D& h = (*hits)[i];
                    if (h.collider != c) continue;
                    // Already inside it, or a nearer fixture of the same collider.
                    if (i >= inside && fraction < h.fraction)
                        h = {
                            c,       c->attachedRigidbody(), FromB2(point), FromB2(normal), fraction * length,
                            fraction};
                    return 1;
                }
                hits->push_back(
                    {c, c->attachedRigidbody(), FromB2(point), FromB2(normal), fraction * length, fraction});
                return 1;
            }
        } callback;
        callback.self = this;
        callback.hits = &hits;
        callback.inside = inside;
        callback.length = length;
        b2Vec2 from = ToB2(origin);
        b2Vec2 to = ToB2(origin + dir * length);
        const_cast<b2World&>(world_).RayCast(&callback, from, to);
    }
    std::vector<Collider2D*> colliders;
    for (const RaycastHit2D& h : hits) colliders.push_back(h.collider);
    std::vector<int> rank = DrawOrder::Ranks(colliders, order_);
    // Indices are sorted instead of hits, because rank runs parallel to hits. Equal distances,
    // such as several colliders around the origin at 0, go by lower rank.
    std::vector<size_t> order(hits.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t i, size_t j) {
        return hits[i].distance != hits[j].distance ? hits[i].distance < hits[j].distance : rank[i] < rank[j];
    });
    std::vector<RaycastHit2D> sorted;
    sorted.reserve(hits.size());
    for (size_t i : order) sorted.push_back(hits[i]);
    return sorted;
}

}  // namespace engine
