/*
 * Turns raw outlines into input for physics shapes: a counter-clockwise convex hull, or a polygon
 * cut into convex pieces. Every decision rests on the sign of a cross product, so corner order
 * matters: ConvexPieces first makes its ring counter-clockwise, because its ear tests take a
 * positive turn as convex. Results go into the caller's buffers, which are cleared on entry, so
 * degenerate input leaves them empty. Nothing is remembered between calls.
 */
#include "engine/physics/PolygonGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::PolygonGeometry {
namespace {

// Positive when o, a, b turn left, negative when they turn right, zero when they lie on one line:
// (0,0), (1,0), (1,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return Vec2::Cross(a - o, b - o);
}

// Expects a, b, c counter-clockwise. The border counts as inside, so a corner merely touching a
// candidate ear blocks it.
bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Each point is compared with the last one kept, then the tail with the front, because the ring
// closes on itself. Equal points that are not neighbours both stay. The limit is a squared
// distance: 1e-12 means 1e-6 apart.
void WithoutRepeats(std::span<const Vec2> polygon, std::vector<Vec2>& out) {
    out.clear();
    for (Vec2 p : polygon)
        if (out.empty() || (p - out.back()).SqrLength() > 1e-12f) out.push_back(p);
    while (out.size() > 1 && (out.front() - out.back()).SqrLength() <= 1e-12f) out.pop_back();
}

}  // namespace

float DoubleArea(const std::vector<Vec2>& polygon) {
    float sum = 0;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) sum += Vec2::Cross(polygon[i], polygon[(i + 1) % n]);
    return sum;
}

// Looks for two turns of opposite sign, so either winding passes. Flat corners are skipped, and a
// ring with nothing but flat corners is not convex.
bool IsConvex(const std::vector<Vec2>& polygon) {
    size_t n = polygon.size();
    if (n < 3) return false;
    float sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float c = Cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]);
        if (c == 0) continue;
        if (sign == 0)
            sign = c;
        else if ((c > 0) != (sign > 0))
            return false;
    }
    return sign != 0;
}

std::vector<Vec2> ConvexHull(const std::vector<Vec2>& points, float weldDistance, float minArea) {
    std::vector<Vec2> hull, unique;
    ConvexHull(points, weldDistance, minArea, hull, unique);
    return hull;
}

void ConvexHull(std::span<const Vec2> points, float weldDistance, float minArea, std::vector<Vec2>& hull,
                std::vector<Vec2>& unique) {
    hull.clear();
    unique.clear();
    for (Vec2 p : points) {
        bool near = std::any_of(unique.begin(), unique.end(),
                                [&](Vec2 q) { return (p - q).SqrLength() < weldDistance * weldDistance; });
        if (!near) unique.push_back(p);
    }
    if (unique.size() < 3) return;
    std::sort(unique.begin(), unique.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Andrew's monotone chain; collinear points are dropped.
    hull.resize(2 * unique.size());
    size_t k = 0;
    for (size_t i = 0; i < unique.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], unique[i]) <= 0) --k;
        hull[k++] = unique[i];
    }
    // The way back starts at the second last point, since the last already ends the lower chain;
    // `lower` keeps the pops from eating into that chain. A unit square leaves k at 5: four
    // corners and the start again, which the resize drops.
    for (size_t i = unique.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], unique[i]) <= 0) --k;
        hull[k++] = unique[i];
    }
    hull.resize(k - 1);
    if (hull.size() < 3 || DoubleArea(hull) < 2 * minArea) hull.clear();
}

void ConvexPieces(std::span<const Vec2> polygon, int maxVertices, std::vector<Vec2>& corners,
                  std::vector<size_t>& ends, std::vector<Vec2>& ring) {
    corners.clear();
    ends.clear();
    WithoutRepeats(polygon, ring);
    if (ring.size() < 3) return;
    if (DoubleArea(ring) < 0) std::reverse(ring.begin(), ring.end());
    if (IsConvex(ring) && static_cast<int>(ring.size()) <= maxVertices) {
        corners.assign(ring.begin(), ring.end());
        ends.push_back(corners.size());
        return;
    }

    auto triangle = [&](Vec2 a, Vec2 b, Vec2 c) {
        corners.push_back(a);
        corners.push_back(b);
        corners.push_back(c);
        ends.push_back(corners.size());
    };
    // The ears are clipped off the ring itself.
    std::vector<Vec2>& rest = ring;
    while (rest.size() > 3) {
        size_t n = rest.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            Vec2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
            if (Cross(a, b, c) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                // The ear's own corners lie on its border and would count as inside.
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                if (InsideTriangle(rest[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            triangle(a, b, c);
            rest.erase(rest.begin() + static_cast<long>(i));
            clipped = true;
        }
        // A self-intersecting outline has no ear left: drop a flat corner, or give up on the rest.
        if (!clipped) {
            // Removing a flat corner leaves the area unchanged and may free an ear. Each round
            // thus shortens the ring or ends the loop.
            auto flat = std::find_if(rest.begin(), rest.end(), [&](const Vec2& v) {
                size_t i = static_cast<size_t>(&v - rest.data());
                return Cross(rest[(i + rest.size() - 1) % rest.size()], v, rest[(i + 1) % rest.size()]) == 0;
            });
            if (flat == rest.end()) break;
            rest.erase(flat);
        }
    }
    if (rest.size() == 3 && Cross(rest[0], rest[1], rest[2]) > 0) triangle(rest[0], rest[1], rest[2]);
}

}  // namespace engine::PolygonGeometry
