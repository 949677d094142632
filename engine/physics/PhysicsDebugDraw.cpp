/*
 * Flattens the bodies, fixtures and joints of a Box2D world into the lists of a DebugDrawData.
 * Collect empties the output, adds each fixture through AddFixture, which gets its colour from
 * ColorOf, and then adds the joints.
 */
#include "engine/physics/PhysicsDebugDraw.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/physics/B2Math.h"

namespace engine {
namespace {

Color ColorOf(const b2Body& body, const b2Fixture& fixture) {
    // The order decides: a sensor on a disabled body still gets the trigger colour, and a disabled
    // static body shows as disabled.
    if (fixture.IsSensor()) return PhysicsDebugDraw::kTrigger;
    if (!body.IsEnabled()) return PhysicsDebugDraw::kDisabled;
    switch (body.GetType()) {
        case b2_staticBody:
            return PhysicsDebugDraw::kStatic;
        case b2_kinematicBody:
            return PhysicsDebugDraw::kKinematic;
        default:
            return body.IsAwake() ? PhysicsDebugDraw::kDynamic : PhysicsDebugDraw::kSleeping;
    }
}

void AddFixture(const b2Body& body, const b2Fixture& fixture, DebugDrawData& out) {
    const b2Transform& xf = body.GetTransform();
    Color color = ColorOf(body, fixture);
    switch (fixture.GetType()) {
        case b2Shape::e_circle: {
            auto* circle = static_cast<const b2CircleShape*>(fixture.GetShape());
            // The axis is the body's rotated x axis: a quarter turn counter-clockwise gives (0,
            // 1).
            out.circles.push_back(
                {FromB2(b2Mul(xf, circle->m_p)), circle->m_radius, FromB2(xf.q.GetXAxis()), color});
            break;
        }
        case b2Shape::e_polygon: {
            auto* polygon = static_cast<const b2PolygonShape*>(fixture.GetShape());
            // The start index must be read before the vertices are added: after a triangle and a
            // box it is 7.
            DebugDrawData::Polygon p{static_cast<int>(out.vertices.size()), polygon->m_count, color};
            for (int32 i = 0; i < polygon->m_count; ++i)
                out.vertices.push_back(FromB2(b2Mul(xf, polygon->m_vertices[i])));
            out.polygons.push_back(p);
            break;
        }
        case b2Shape::e_edge: {
            auto* edge = static_cast<const b2EdgeShape*>(fixture.GetShape());
            out.segments.push_back(
                {FromB2(b2Mul(xf, edge->m_vertex1)), FromB2(b2Mul(xf, edge->m_vertex2)), color});
            break;
        }
        // Other shape types, such as Box2D's chain, are left out.
        default:
            break;
    }
}

}  // namespace

void DebugDrawData::Clear() {
    // clear() keeps the capacity, so reusing one DebugDrawData each frame saves allocations.
    vertices.clear();
    polygons.clear();
    circles.clear();
    segments.clear();
    anchors.clear();
}

void PhysicsDebugDraw::Collect(const b2World& world, DebugDrawData& out) {
    out.Clear();
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) AddFixture(*body, *f, out);
    // The body getters of b2Joint are not const, so the list is walked as mutable; nothing in the
    // world is changed.
    for (b2Joint* joint = const_cast<b2World&>(world).GetJointList(); joint; joint = joint->GetNext()) {
        Vec2 a = FromB2(joint->GetAnchorA()), b = FromB2(joint->GetAnchorB());
        b2Body* bodyA = joint->GetBodyA();
        b2Body* bodyB = joint->GetBodyB();
        // A joint to the world has no body to draw from.
        if (bodyA->GetFixtureList()) out.segments.push_back({FromB2(bodyA->GetPosition()), a, kJoint});
        // For a pin the anchors should coincide, so a visible line here shows how far it is pulled
        // apart.
        out.segments.push_back({a, b, kJoint});
        out.segments.push_back({b, FromB2(bodyB->GetPosition()), kJoint});
        out.anchors.push_back(a);
        out.anchors.push_back(b);
    }
}

}  // namespace engine
