/*
 * Computes outline points for boxes and curved shapes, replacing arcs by chords whose number
 * depends on the drawn size. The forms that return a vector fill a fresh one through the matching
 * Into form, which holds the geometry. Curves take a segment count from ArcSegments, then a
 * slightly enlarged radius from AreaPreservingRadius. No state is kept between calls.
 */
#include "engine/render/ShapePath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {
namespace {

// Largest distance, in pixels, between a drawn chord and the true curve.
constexpr float kChordTolerance = 0.25f;

// Radius for the corners of a polygon whose segments span `segmentAngle` so that it covers the same area
// as the true arc (corners on the circle would leave the polygon visibly thinner).
float AreaPreservingRadius(float radius, float segmentAngle) {
    // Near zero the ratio below tends to 1, and at exactly zero it would be 0 / 0.
    if (segmentAngle <= 1e-4f) return radius;
    return radius * std::sqrt(segmentAngle / std::sin(segmentAngle));
}

}  // namespace

int ShapePath::ArcSegments(float radiusPixels, float angleRadians) {
    // Also keeps the division below away from a zero radius and the acos argument within its
    // domain.
    if (radiusPixels <= kChordTolerance) return 1;
    // A chord spanning angle s strays r * (1 - cos(s / 2)) from its arc; this solves for s. At 10
    // pixels s is about 0.448, so a quarter turn takes 4 segments.
    float step = 2.f * std::acos(1.f - kChordTolerance / radiusPixels);
    int segments = static_cast<int>(std::ceil(std::fabs(angleRadians) / step));
    return std::clamp(segments, 1, 256);
}

std::vector<Vec2> ShapePath::Box(Vec2 center, Vec2 size) {
    std::vector<Vec2> out;
    BoxInto(center, size, out);
    return out;
}

std::vector<Vec2> ShapePath::RoundedBox(Vec2 center, Vec2 size, float radius, float pixelScale) {
    std::vector<Vec2> out;
    RoundedBoxInto(center, size, radius, pixelScale, out);
    return out;
}

std::vector<Vec2> ShapePath::Circle(Vec2 center, float radius, float pixelScale) {
    std::vector<Vec2> out;
    CircleInto(center, radius, pixelScale, out);
    return out;
}

std::vector<Vec2> ShapePath::Capsule(Vec2 center, Vec2 size, float pixelScale) {
    std::vector<Vec2> out;
    CapsuleInto(center, size, pixelScale, out);
    return out;
}

void ShapePath::BoxInto(Vec2 center, Vec2 size, std::vector<Vec2>& out) {
    Vec2 h = size * 0.5f;
    out.assign({{center.x - h.x, center.y - h.y},
                {center.x + h.x, center.y - h.y},
                {center.x + h.x, center.y + h.y},
                {center.x - h.x, center.y + h.y}});
}

void ShapePath::RoundedBoxInto(Vec2 center, Vec2 size, float radius, float pixelScale,
                               std::vector<Vec2>& out) {
    // Absolute halves keep the upper bound of the clamp from going below zero for a negative size.
    Vec2 h = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    float r = std::clamp(radius, 0.f, std::min(h.x, h.y));
    if (r * pixelScale < 0.1f) return BoxInto(center, size, out);
    int segments = ArcSegments(r * pixelScale, Mathf::PI / 2);
    float corner = AreaPreservingRadius(r, Mathf::PI / 2 / static_cast<float>(segments));
    const Vec2 corners[4] = {
        {h.x - r, h.y - r}, {-h.x + r, h.y - r}, {-h.x + r, -h.y + r}, {h.x - r, -h.y + r}};
    out.clear();
    out.reserve(4 * (segments + 1));
    for (int c = 0; c < 4; ++c) {
        // Both ends of the quarter turn are included, so the straight sides arise between one
        // corner's last point and the next corner's first: 4 segments give 20 points.
        for (int k = 0; k <= segments; ++k) {
            float angle = (static_cast<float>(c) + static_cast<float>(k) / static_cast<float>(segments)) *
                          (Mathf::PI / 2);
            out.push_back(center + corners[c] + Vec2{std::cos(angle), std::sin(angle)} * corner);
        }
    }
}

void ShapePath::CircleInto(Vec2 center, float radius, float pixelScale, std::vector<Vec2>& out) {
    int segments = std::max(8, ArcSegments(std::fabs(radius) * pixelScale, 2 * Mathf::PI));
    float r = AreaPreservingRadius(radius, 2 * Mathf::PI / static_cast<float>(segments));
    out.clear();
    out.reserve(segments);
    // Stops before the full turn, which would repeat the first point.
    for (int k = 0; k < segments; ++k) {
        float angle = 2 * Mathf::PI * static_cast<float>(k) / static_cast<float>(segments);
        out.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * r);
    }
}

void ShapePath::CapsuleInto(Vec2 center, Vec2 size, float pixelScale, std::vector<Vec2>& out) {
    // For 6 x 2 the radius is 1 and the corner centres merge in pairs at x = -2 and 2, giving
    // half-circle ends.
    float radius = std::min(std::fabs(size.x), std::fabs(size.y)) * 0.5f;
    RoundedBoxInto(center, size, radius, pixelScale, out);
}

}  // namespace engine
