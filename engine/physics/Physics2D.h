/*
 * Forwards static calls to the PhysicsWorld of the current scene and holds no state of its own.
 * The world is looked up anew on each call, so the same call reaches another world once the
 * current scene changes. The queries wrap a plain layer mask into the world's filter argument and
 * pass the rest on as given.
 */
#pragma once
// Shorthands for the current scene's physics world, for game code that queries or tunes physics without
// holding the world: Physics2D::Raycast(point, {0, 0}, 100, LayerMask::FromSigned(-5)).
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

class Physics2D {
  public:
    // A caller that keeps this reference stays with the scene that was current when it asked.
    static PhysicsWorld& World() { return Scene::Current().System<PhysicsWorld>(); }

    static Vec2 gravity() { return World().gravity(); }
    static void SetGravity(Vec2 gravity) { World().SetGravity(gravity); }
    static void IgnoreLayerCollision(int a, int b, bool ignore = true) {
        World().IgnoreLayerCollision(a, b, ignore);
    }

    static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = LayerMask::All) {
        return World().OverlapPoint(point, {layerMask});
    }
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = LayerMask::All) {
        return World().OverlapPointAll(point, {layerMask});
    }
    static Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = LayerMask::All) {
        return World().OverlapCircle(center, radius, {layerMask});
    }
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                     uint32_t layerMask = LayerMask::All) {
        return World().OverlapCircleAll(center, radius, {layerMask});
    }
    // The mask is the fourth argument: passed third, it would convert silently to a float and be
    // taken as the distance.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = PhysicsWorld::kMaxRayLength,
                                uint32_t layerMask = LayerMask::All) {
        return World().Raycast(origin, direction, distance, {layerMask});
    }
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                                float distance = PhysicsWorld::kMaxRayLength,
                                                uint32_t layerMask = LayerMask::All) {
        return World().RaycastAll(origin, direction, distance, {layerMask});
    }
};

}  // namespace engine
