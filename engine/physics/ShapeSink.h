#pragma once
// Receives a collider's shape pieces in the collider object's local space and creates the Box2D fixtures
// for them on the body they belong to (the frame change, scale and mirroring included). Pieces too
// small for Box2D, or reaching past 100 km (or not finite), are skipped and counted.
#include <box2d/b2_fixture.h>

#include <span>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/Affine2.h"

class b2Body;

namespace engine {

class Collider2D;

class ShapeSink {
  public:
    // toBody: collider-local space → body frame. base: friction, restitution, sensor and user data.
    ShapeSink(b2Body& body, const Affine2& toBody, const b2FixtureDef& base, std::vector<b2Fixture*>& out);

    // Length of the local x and y axes in the body frame (the object's scale, positive).
    Vec2 scale() const { return scale_; }

    // A convex piece of at most b2_maxPolygonVertices corners. prescaled: the points already carry the
    // scale (so only rotation, mirroring and translation apply).
    void Polygon(std::span<const Vec2> points, bool prescaled = false);
    // Unscaled radii grow with the larger of the two axis scales.
    void Circle(Vec2 center, float radius, bool prescaled = false);
    // A two-sided segment.
    void Edge(Vec2 a, Vec2 b);

    int skipped() const { return skipped_; }

  private:
    void Add(const b2Shape& shape);

    b2Body& body_;
    Affine2 toBody_;
    Affine2 unscaled_;
    Vec2 scale_;
    b2FixtureDef base_;
    std::vector<b2Fixture*>& out_;
    int skipped_ = 0;
};

}  // namespace engine
