/*
 * Builds polygons as vertex lists, with y pointing up. An outline is made from a sprite's shape or
 * a plain rectangle, and can then be cut along a line or turned into a pie. The functions that
 * return a vector wrap the Into forms, which write into a buffer the caller can keep. When cutting
 * or filling, the output must be a different vector from the input, because it is cleared before
 * the input is read.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/render/PathGeometry.h"
#include "engine/render/ShapePath.h"
#include "engine/render/Sprite.h"

namespace engine::ImageGeometry {

std::vector<Vec2> Outline(const Sprite* sprite, Rect r, float cornerRadius, float inset, float pixelScale) {
    std::vector<Vec2> out;
    OutlineInto(sprite, r, cornerRadius, inset, pixelScale, out);
    return out;
}

void OutlineInto(const Sprite* sprite, Rect r, float cornerRadius, float inset, float pixelScale,
                 std::vector<Vec2>& out) {
    Vec2 c = r.Center();
    // Clamped at zero, so an inset of more than half a side collapses the shape instead of turning
    // it inside out.
    Vec2 size{std::max(r.width - 2 * inset, 0.f), std::max(r.height - 2 * inset, 0.f)};
    // No sprite counts as Image, so the cases below that read radius, size or points have a sprite
    // to read.
    SpriteShape shape = sprite ? sprite->shape : SpriteShape::Image;
    switch (shape) {
        case SpriteShape::Box:
            return ShapePath::BoxInto(c, size, out);
        case SpriteShape::RoundedBox:
            return ShapePath::RoundedBoxInto(c, size, std::max(sprite->radius - inset, 0.f), pixelScale, out);
        case SpriteShape::Circle: {
            Vec2 radii = size * 0.5f;
            float radius = std::max(radii.x, radii.y);
            // A unit circle, cut finely enough for the longer radius in pixels, then stretched
            // into the ellipse that fills the rectangle.
            ShapePath::CircleInto({}, 1, radius * pixelScale, out);
            for (Vec2& p : out) p = c + Vec2{p.x * radii.x, p.y * radii.y};
            return;
        }
        case SpriteShape::Capsule:
            return ShapePath::CapsuleInto(c, size, pixelScale, out);
        case SpriteShape::Polygon: {
            // The scale comes from the full rectangle, since the inset is applied afterwards by
            // offsetting the edges. An axis on which the sprite has no size keeps scale 1, which
            // avoids dividing by zero.
            Vec2 scale{sprite->size.x != 0 ? r.width / sprite->size.x : 1,
                       sprite->size.y != 0 ? r.height / sprite->size.y : 1};
            // The scaled points, kept from call to call: an outline allocates only to grow.
            thread_local std::vector<Vec2> scaled;
            // The offset reads from a buffer apart from its output; without an inset the points go
            // straight into out.
            std::vector<Vec2>& points = inset > 0 ? scaled : out;
            points.assign(sprite->points.begin(), sprite->points.end());
            for (Vec2& p : points) p = c + Vec2{p.x * scale.x, p.y * scale.y};
            if (inset > 0) PathGeometry::OffsetInto(points, -inset, out);
            return;
        }
        case SpriteShape::Image:
            break;
    }
    if (cornerRadius > 0)
        return ShapePath::RoundedBoxInto(c, size, std::max(cornerRadius - inset, 0.f), pixelScale, out);
    ShapePath::BoxInto(c, size, out);
}

std::vector<Vec2> Clip(const std::vector<Vec2>& polygon, int axis, float value, bool keepBelow) {
    std::vector<Vec2> out;
    ClipInto(polygon, axis, value, keepBelow, out);
    return out;
}

void ClipInto(const std::vector<Vec2>& polygon, int axis, float value, bool keepBelow,
              std::vector<Vec2>& out) {
    auto coord = [axis](Vec2 p) { return axis == 0 ? p.x : p.y; };
    auto inside = [&](Vec2 p) { return keepBelow ? coord(p) <= value : coord(p) >= value; };
    out.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        bool ina = inside(a), inb = inside(b);
        if (ina) out.push_back(a);
        // The ends lie on different sides, so their coordinates differ and the divisor is not
        // zero. With value 4, an edge from x = 0 to x = 10 is cut at fraction 0.4.
        if (ina != inb) out.push_back(Vec2::Lerp(a, b, (value - coord(a)) / (coord(b) - coord(a))));
    }
}

Rect LinearFill(Rect r, bool vertical, int origin, float amount) {
    amount = Mathf::Clamp01(amount);
    if (vertical) {
        float h = r.height * amount;
        // Origin 1 measures back from the far edge: height 200 at amount 0.25 keeps the top 50
        // units.
        return origin == 1 ? Rect{r.x, r.yMax() - h, r.width, h} : Rect{r.x, r.y, r.width, h};
    }
    float w = r.width * amount;
    return origin == 1 ? Rect{r.xMax() - w, r.y, w, r.height} : Rect{r.x, r.y, w, r.height};
}

namespace {

// Where the ray from (0.5, 0.5) at `degrees` leaves a convex outline given in unit-square terms.
Vec2 RayExit(const std::vector<Vec2>& unit, float degrees) {
    float radians = degrees * Mathf::Deg2Rad;
    Vec2 o{0.5f, 0.5f}, d{std::cos(radians), std::sin(radians)};
    float best = Mathf::Infinity;
    for (size_t i = 0; i < unit.size(); ++i) {
        Vec2 a = unit[i], e = unit[(i + 1) % unit.size()] - a;
        // Solves o + d * t = a + e * s, with t the distance along the ray and s the position on
        // the edge. A near-zero cross product means the two are parallel.
        float denominator = Vec2::Cross(d, e);
        if (std::fabs(denominator) < 1e-9f) continue;
        Vec2 ao = a - o;
        float t = Vec2::Cross(ao, e) / denominator;
        float s = Vec2::Cross(ao, d) / denominator;
        // The slack on s keeps a ray through a corner from slipping between the two edges that
        // meet there.
        if (t > 0 && s >= -1e-5f && s <= 1 + 1e-5f) best = std::min(best, t);
    }
    if (best == Mathf::Infinity) return o;
    Vec2 p = o + d * best;
    // Snap what rounding left a hair off the square's edges and middles.
    for (float* v : {&p.x, &p.y})
        for (float mark : {0.f, 0.5f, 1.f})
            if (std::fabs(*v - mark) < 1e-5f) *v = mark;
    return p;
}

}  // namespace

std::vector<Vec2> RadialFill(const std::vector<Vec2>& outline, Rect r, float amount, int origin,
                             bool clockwise) {
    std::vector<Vec2> out;
    RadialFillInto(outline, r, amount, origin, clockwise, out);
    return out;
}

void RadialFillInto(const std::vector<Vec2>& outline, Rect r, float amount, int origin, bool clockwise,
                    std::vector<Vec2>& out) {
    out.clear();
    if (outline.size() < 3 || r.width <= 0 || r.height <= 0) return;
    amount = Mathf::Clamp01(amount);
    // Working room kept from call to call: a fill allocates only to grow.
    thread_local std::vector<Vec2> unit;
    thread_local std::vector<std::pair<float, Vec2>> inside;
    unit.clear();
    inside.clear();
    unit.reserve(outline.size());
    for (Vec2 p : outline) unit.push_back({(p.x - r.x) / r.width, (p.y - r.y) / r.height});
    auto back = [&r](Vec2 u) { return Vec2{r.x + u.x * r.width, r.y + u.y * r.height}; };

    // Origins 0 to 3 give -90, 0, 90 and 180 degrees. From the top (90), clockwise with amount
    // 0.25, the sweep ends at 0 degrees, the middle of the right edge.
    float start = -90.f + 90.f * static_cast<float>(std::clamp(origin, 0, 3));
    float sweep = 360.f * amount;
    float sign = clockwise ? -1.f : 1.f;
    out.push_back(r.Center());
    out.push_back(back(RayExit(unit, start)));
    for (size_t i = 0; i < unit.size(); ++i) {
        float angle = std::atan2(unit[i].y - 0.5f, unit[i].x - 0.5f) * Mathf::Rad2Deg;
        float along = Mathf::Repeat(sign * (angle - start), 360.f);
        // Vertices at either end of the sweep are left out, because the ray exits already supply
        // those points.
        if (along > 1e-3f && along < sweep - 1e-3f) inside.push_back({along, outline[i]});
    }
    std::sort(inside.begin(), inside.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Sorted by distance along the sweep, so the pie's edge runs from start to end in either
    // direction, wherever the outline's first vertex lies.
    for (const auto& [along, point] : inside) out.push_back(point);
    out.push_back(back(RayExit(unit, start + sign * sweep)));
}

float SignedArea(const std::vector<Vec2>& polygon) {
    float area = 0;
    // Shoelace sum: each edge adds twice the signed area of its triangle with the origin, hence
    // the half below.
    for (size_t i = 0; i < polygon.size(); ++i)
        area += Vec2::Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area * 0.5f;
}

}  // namespace engine::ImageGeometry
