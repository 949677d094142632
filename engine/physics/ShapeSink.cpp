/*
 * Maps outlines into a body's space and creates one Box2D fixture for each that passes the checks.
 * The constructor splits the scale off the matrix, so prescaled shapes use only its remaining
 * part. Rejected shapes just raise skipped_; accepted ones go through Add, which appends the
 * fixture to the caller's list.
 */
#include "engine/physics/ShapeSink.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/B2Math.h"
#include "engine/physics/PolygonGeometry.h"

namespace engine {
namespace {
// Box2D welds corners closer than half a linear slop and asserts on hulls it cannot build; stay clear.
constexpr float kWeld = 0.6f * b2_linearSlop;
constexpr float kMinArea = 1e-5f;
constexpr float kMinRadius = 1e-4f;
// Far beyond any level, and small enough that Box2D's products of coordinates stay finite.
constexpr float kMaxExtent = 1e5f;

bool Usable(Vec2 p) {
    return std::fabs(p.x) <= kMaxExtent && std::fabs(p.y) <= kMaxExtent;  // false for NaN
}
}  // namespace

ShapeSink::ShapeSink(b2Body& body, const Affine2& toBody, const b2FixtureDef& base,
                     std::vector<b2Fixture*>& out)
    : body_(body), toBody_(toBody), base_(base), out_(out) {
    // Lengths of the matrix's two axes. For a = 0, b = 2 the x scale is 2 and the unscaled b is 1.
    // Lengths are never negative, so mirroring stays in unscaled_; an axis of zero length is not
    // divided.
    scale_ = {std::sqrt(toBody.a * toBody.a + toBody.b * toBody.b),
              std::sqrt(toBody.c * toBody.c + toBody.d * toBody.d)};
    unscaled_ = toBody;
    if (scale_.x > 0) unscaled_.a /= scale_.x, unscaled_.b /= scale_.x;
    if (scale_.y > 0) unscaled_.c /= scale_.y, unscaled_.d /= scale_.y;
}

// One unusable point rejects the whole polygon. The hull is built after mapping, so a mirrored
// outline still comes out counter-clockwise.
void ShapeSink::Polygon(std::span<const Vec2> points, bool prescaled) {
    // Colliders switched on and off in play rebuild their shapes: the scratch keeps its capacity.
    thread_local std::vector<Vec2> mapped, hull, unique;
    const Affine2& m = prescaled ? unscaled_ : toBody_;
    mapped.clear();
    for (Vec2 p : points) {
        mapped.push_back(m.Apply(p));
        if (!Usable(mapped.back())) {
            ++skipped_;
            return;
        }
    }
    PolygonGeometry::ConvexHull(mapped, kWeld, kMinArea, hull, unique);
    if (hull.empty() || hull.size() > b2_maxPolygonVertices) {
        ++skipped_;
        return;
    }
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (size_t i = 0; i < hull.size(); ++i) vertices[i] = ToB2(hull[i]);
    b2PolygonShape shape;
    shape.Set(vertices, static_cast<int32>(hull.size()));
    Add(shape);
}

void ShapeSink::Circle(Vec2 center, float radius, bool prescaled) {
    // A circle cannot be stretched, so the larger axis decides: radius 0.5 under scales 2 and 3
    // becomes 1.5.
    float r = prescaled ? radius : radius * std::max(scale_.x, scale_.y);
    const Vec2 at = (prescaled ? unscaled_ : toBody_).Apply(center);
    // The negated comparisons also reject NaN.
    if (!(r > kMinRadius) || !(r <= kMaxExtent) || !Usable(at)) {
        ++skipped_;
        return;
    }
    b2CircleShape shape;
    shape.m_p = ToB2(at);
    shape.m_radius = r;
    Add(shape);
}

void ShapeSink::Edge(Vec2 a, Vec2 b) {
    Vec2 p = toBody_.Apply(a), q = toBody_.Apply(b);
    if (!Usable(p) || !Usable(q) || (q - p).Length() < b2_linearSlop) {
        ++skipped_;
        return;
    }
    b2EdgeShape shape;
    shape.SetTwoSided(ToB2(p), ToB2(q));
    Add(shape);
}

// The shape may be the caller's local, because CreateFixture clones it.
void ShapeSink::Add(const b2Shape& shape) {
    b2FixtureDef def = base_;
    def.shape = &shape;
    out_.push_back(body_.CreateFixture(&def));
}

}  // namespace engine
