#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine::ImageGeometry {

std::vector<Vec2> RoundedRect(Rect r, float radius, int segmentsPerCorner) {
    radius = std::clamp(radius, 0.f, std::min(r.width, r.height) * 0.5f);
    if (radius <= 0)
        return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    const Vec2 centres[4] = {{r.xMax() - radius, r.yMin() + radius},
                             {r.xMax() - radius, r.yMax() - radius},
                             {r.xMin() + radius, r.yMax() - radius},
                             {r.xMin() + radius, r.yMin() + radius}};
    std::vector<Vec2> out;
    out.reserve(static_cast<size_t>(4 * (segmentsPerCorner + 1)));
    for (int corner = 0; corner < 4; ++corner) {
        float start = -90.f + 90.f * static_cast<float>(corner);
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            float a = (start + 90.f * static_cast<float>(i) / static_cast<float>(segmentsPerCorner)) *
                      Mathf::Deg2Rad;
            out.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * radius);
        }
    }
    return out;
}

std::vector<Vec2> ClipConvex(const std::vector<Vec2>& polygon, int axis, float value, bool keepBelow) {
    auto coord = [axis](Vec2 p) { return axis == 0 ? p.x : p.y; };
    auto inside = [&](Vec2 p) { return keepBelow ? coord(p) <= value : coord(p) >= value; };
    std::vector<Vec2> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        bool ina = inside(a), inb = inside(b);
        if (ina) out.push_back(a);
        if (ina != inb) {
            float t = (value - coord(a)) / (coord(b) - coord(a));
            out.push_back(Vec2::Lerp(a, b, t));
        }
    }
    return out;
}

Rect LinearFill(Rect r, bool vertical, int origin, float amount) {
    amount = Mathf::Clamp01(amount);
    if (vertical) {
        float h = r.height * amount;
        return origin == 1 ? Rect{r.x, r.yMax() - h, r.width, h} : Rect{r.x, r.y, r.width, h};
    }
    float w = r.width * amount;
    return origin == 1 ? Rect{r.xMax() - w, r.y, w, r.height} : Rect{r.x, r.y, w, r.height};
}

namespace {

// Where the ray from the centre of the unit square at `degrees` leaves it.
Vec2 EdgePoint(float degrees) {
    float radians = degrees * Mathf::Deg2Rad;
    Vec2 d{std::cos(radians), std::sin(radians)};
    float tx = std::fabs(d.x) > 1e-6f ? 0.5f / std::fabs(d.x) : Mathf::Infinity;
    float ty = std::fabs(d.y) > 1e-6f ? 0.5f / std::fabs(d.y) : Mathf::Infinity;
    Vec2 p = Vec2{0.5f, 0.5f} + d * std::min(tx, ty);
    // Snap what rounding left a hair off an edge.
    for (float* v : {&p.x, &p.y}) {
        if (std::fabs(*v) < 1e-5f) *v = 0;
        if (std::fabs(*v - 1) < 1e-5f) *v = 1;
        if (std::fabs(*v - 0.5f) < 1e-5f) *v = 0.5f;
    }
    return p;
}

}  // namespace

std::vector<Vec2> RadialFill(Rect r, float amount, int origin, bool clockwise) {
    // Angles are taken in the rectangle squeezed to a square, so every eighth of the fill ends on a
    // corner or an edge's middle whatever the rectangle's shape.
    amount = Mathf::Clamp01(amount);
    float start = -90.f + 90.f * static_cast<float>(std::clamp(origin, 0, 3));
    float sweep = 360.f * amount;
    float sign = clockwise ? -1.f : 1.f;
    auto toRect = [&r](Vec2 unit) { return Vec2{r.x + unit.x * r.width, r.y + unit.y * r.height}; };
    std::vector<Vec2> out{r.Center(), toRect(EdgePoint(start))};
    std::vector<std::pair<float, Vec2>> inside;
    for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        float angle = std::atan2(corner.y - 0.5f, corner.x - 0.5f) * Mathf::Rad2Deg;
        float along = Mathf::Repeat(sign * (angle - start), 360.f);
        if (along > 1e-3f && along < sweep - 1e-3f) inside.push_back({along, corner});
    }
    std::sort(inside.begin(), inside.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [along, corner] : inside) out.push_back(toRect(corner));
    out.push_back(toRect(EdgePoint(start + sign * sweep)));
    return out;
}

float SignedArea(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
        area += Vec2::Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area * 0.5f;
}

}  // namespace engine::ImageGeometry
