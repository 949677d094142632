#pragma once
// Point, circle and ray queries over the Box2D world, filtered by the colliders' layers and trigger flag.
// Box2D reports in tree order; results here are sorted: overlaps top-most first (see DrawOrder), ray
// hits by distance, then top-most first. A ray starting inside colliders hits them at distance 0.
#include <vector>

#include "engine/physics/DrawOrder.h"
#include "engine/physics/PhysicsTypes.h"

class b2World;

namespace engine {

class PhysicsQueries {
  public:
    PhysicsQueries(const b2World& world, uint32_t layerMask, bool includeTriggers,
                   const DrawOrderProvider& order)
        : world_(world), mask_(layerMask), triggers_(includeTriggers), order_(order) {}

    std::vector<Collider2D*> OverlapPoint(Vec2 point) const;
    std::vector<Collider2D*> OverlapCircle(Vec2 center, float radius) const;
    // A zero direction makes it a point query (hits at distance 0).
    std::vector<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance) const;

    bool Accepts(const Collider2D* collider) const;

  private:
    const b2World& world_;
    uint32_t mask_;
    bool triggers_;
    const DrawOrderProvider& order_;
};

}  // namespace engine
