/*
 * Measures, tests, cleans and grows point lists, treating a polygon as a loop whose last point
 * joins the first. Functions returning a vector wrap an Into version that fills the caller's
 * buffer. Offsetting relies on the signed area to tell which side of an edge is outside, so either
 * winding works.
 */
#include "engine/render/PathGeometry.h"

#include <algorithm>

namespace engine::PathGeometry {

float SignedArea2(std::span<const Vec2> points) {
    float sum = 0;
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i) sum += Vec2::Cross(points[i], points[(i + 1) % n]);
    return sum;
}

// Every corner must turn the same way. Nearly straight corners are skipped, and if all of them
// are, the sign stays 0 and the answer is false.
bool IsConvex(std::span<const Vec2> points) {
    size_t n = points.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
        float turn = Vec2::Cross(b - a, c - b);
        if (std::fabs(turn) < 1e-6f) continue;
        int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

std::vector<Vec2> WithoutDuplicates(std::span<const Vec2> points, bool closed, float epsilon) {
    std::vector<Vec2> out;
    WithoutDuplicatesInto(points, closed, out, epsilon);
    return out;
}

void WithoutDuplicatesInto(std::span<const Vec2> points, bool closed, std::vector<Vec2>& out, float epsilon) {
    out.clear();
    out.reserve(points.size());
    float eps2 = epsilon * epsilon;
    for (Vec2 p : points) {
        // Compares with the last point kept, not the last one read, so a run of tiny steps still
        // leaves a point once it has moved more than epsilon.
        if (out.empty() || (p - out.back()).SqrLength() > eps2) out.push_back(p);
    }
    if (closed) {
        while (out.size() > 1 && (out.back() - out.front()).SqrLength() <= eps2) out.pop_back();
    }
}

float Length(std::span<const Vec2> points, bool closed) {
    float total = 0;
    size_t n = points.size();
    if (n < 2) return 0;
    for (size_t i = 0; i + 1 < n; ++i) total += Vec2::Distance(points[i], points[i + 1]);
    if (closed) total += Vec2::Distance(points[n - 1], points[0]);
    return total;
}

std::vector<Vec2> Offset(std::span<const Vec2> polygon, float distance) {
    std::vector<Vec2> out;
    OffsetInto(polygon, distance, out);
    return out;
}

void OffsetInto(std::span<const Vec2> polygon, float distance, std::vector<Vec2>& out) {
    size_t n = polygon.size();
    // Copied before the early return, so a degenerate polygon or zero distance yields the points
    // unchanged. The polygon must not view this buffer: later normals still read unmoved
    // neighbours.
    out.assign(polygon.begin(), polygon.end());
    float area2 = SignedArea2(polygon);
    if (n < 3 || area2 == 0 || distance == 0) return;
    float outward = area2 > 0 ? 1.f : -1.f;
    auto normal = [&](size_t i) {
        Vec2 d = (polygon[(i + 1) % n] - polygon[i]).Normalized();
        return Vec2{d.y, -d.x} * outward;
    };
    for (size_t i = 0; i < n; ++i) {
        Vec2 m = (normal((i + n - 1) % n) + normal(i)) * 0.5f;
        // Dividing the averaged normal by its squared length keeps both edges at the full
        // distance. At a square corner (1,0) and (0,1) average to (0.5,0.5), squared length 0.5,
        // giving (1,1).
        float len2 = m.SqrLength();
        // Mitres of very sharp corners are capped at four times the distance.
        if (len2 > 1e-6f) m *= std::min(1.f / len2, 16.f);
        out[i] = polygon[i] + m * distance;
    }
}

}  // namespace engine::PathGeometry
