/*
 * Registers itself with the scene's RenderSystem as a debug source and, when called back, passes
 * the shapes held by PhysicsWorld to the DebugDraw it is given; tornDown_ keeps the destructor
 * from looking up systems after teardown has already unregistered it.
 */
#include "engine/render/PhysicsDebugView.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"

namespace engine {

PhysicsDebugView::PhysicsDebugView(Scene& scene) : SceneSystem(scene) {
    scene.System<RenderSystem>().AddDebugSource(this);
}

PhysicsDebugView::~PhysicsDebugView() {
    if (!tornDown_)
        if (auto* render = scene().FindSystem<RenderSystem>()) render->RemoveDebugSource(this);
}

void PhysicsDebugView::OnSceneTeardown() {
    tornDown_ = true;
    if (auto* render = scene().FindSystem<RenderSystem>()) render->RemoveDebugSource(this);
}

void PhysicsDebugView::SetEnabled(Scene& scene, bool enabled) {
    scene.System<PhysicsDebugView>();
    // Both flags are needed: this one concerns the physics side, while RenderSystem::DrawWorld
    // calls no debug source unless debugDraw is true.
    scene.System<PhysicsWorld>().SetDebugDrawEnabled(enabled);
    scene.System<RenderSystem>().debugDraw = enabled;
}

void PhysicsDebugView::DrawDebug(DebugDraw& draw) {
    const DebugDrawData& data = scene().System<PhysicsWorld>().debugDrawData();
    // Polygons share one vertex array, and each takes a slice of it: first 4 with count 3 means
    // vertices 4 to 6.
    for (const auto& p : data.polygons)
        draw.Polygon(std::span<const Vec2>(data.vertices)
                         .subspan(static_cast<size_t>(p.first), static_cast<size_t>(p.count)),
                     p.color);
    for (const auto& c : data.circles) {
        draw.Circle(c.center, c.radius, c.color);
        // The spoke along the axis makes a circle's rotation visible.
        draw.Segment(c.center, c.center + c.axis * c.radius, c.color);
    }
    for (const auto& s : data.segments) draw.Segment(s.a, s.b, s.color);
    for (Vec2 a : data.anchors) draw.Circle(a, 0.05f, PhysicsDebugDraw::kJoint);
}

}  // namespace engine
