#include "engine/render/PathGeometry.h"

namespace engine::PathGeometry {

float SignedArea2(std::span<const Vec2> points) {
    float sum = 0;
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i) sum += Vec2::Cross(points[i], points[(i + 1) % n]);
    return sum;
}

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
    out.reserve(points.size());
    float eps2 = epsilon * epsilon;
    for (Vec2 p : points) {
        if (out.empty() || (p - out.back()).SqrLength() > eps2) out.push_back(p);
    }
    if (closed) {
        while (out.size() > 1 && (out.back() - out.front()).SqrLength() <= eps2) out.pop_back();
    }
    return out;
}

float Length(std::span<const Vec2> points, bool closed) {
    float total = 0;
    size_t n = points.size();
    if (n < 2) return 0;
    for (size_t i = 0; i + 1 < n; ++i) total += Vec2::Distance(points[i], points[i + 1]);
    if (closed) total += Vec2::Distance(points[n - 1], points[0]);
    return total;
}

}  // namespace engine::PathGeometry
