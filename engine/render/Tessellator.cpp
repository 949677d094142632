#include "engine/render/Tessellator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PathGeometry.h"
#include "engine/render/Triangulator.h"

namespace engine {
namespace {

// A fill corner's fringe offset may grow to 4 times the fringe (sharper corners get a shorter spike).
constexpr float kMaxFillMiter2 = 16.f;
// A stroke joint whose mitre would reach past twice the half width is rounded instead.
constexpr float kStrokeMiterLimit = 2.f;
// Rounded joints keep their arc within this many pixels of a true circle.
constexpr float kArcTolerance = 0.2f;

Vec2 LeftNormal(Vec2 dir) {
    return {-dir.y, dir.x};
}

Vec2 Rotate(Vec2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Builds a stroke as a strip of cross-sections of four vertices: fringe, core, core, fringe.
class StrokeBuilder {
  public:
    StrokeBuilder(TriangleMesh& out, Color core, float coreHalf, float outerHalf, float fringe)
        : out_(out),
          core_(core),
          clear_(core.WithAlpha(0)),
          coreHalf_(coreHalf),
          outerHalf_(outerHalf),
          fringe_(fringe) {}

    // offset: the unit normal, or the mitre (normal scaled by 1/cos of half the turn).
    uint32_t Section(Vec2 p, Vec2 offset) {
        uint32_t base = out_.AddVertex(p + offset * outerHalf_, clear_);
        out_.AddVertex(p + offset * coreHalf_, core_);
        out_.AddVertex(p - offset * coreHalf_, core_);
        out_.AddVertex(p - offset * outerHalf_, clear_);
        return base;
    }

    void Connect(uint32_t from, uint32_t to) {
        for (uint32_t k = 0; k < 3; ++k) out_.AddQuad(from + k, from + k + 1, to + k + 1, to + k);
    }

    // Fades the end of an open line over one fringe beyond its last section.
    void Cap(uint32_t section, Vec2 p, Vec2 normal, Vec2 outward) {
        Vec2 q = p + outward * (fringe_ * 0.5f);
        uint32_t base = out_.AddVertex(q + normal * outerHalf_, clear_);
        out_.AddVertex(q + normal * coreHalf_, clear_);
        out_.AddVertex(q - normal * coreHalf_, clear_);
        out_.AddVertex(q - normal * outerHalf_, clear_);
        Connect(section, base);
    }

    // Joint between a segment with normal n0 and the next with normal n1: returns the section the
    // incoming segment ends on and the one the outgoing segment starts from.
    std::pair<uint32_t, uint32_t> Joint(Vec2 p, Vec2 d0, Vec2 d1) {
        Vec2 n0 = LeftNormal(d0), n1 = LeftNormal(d1);
        Vec2 m = (n0 + n1) * 0.5f;
        float len2 = m.SqrLength();
        if (len2 >= 1.f / (kStrokeMiterLimit * kStrokeMiterLimit)) {
            uint32_t s = Section(p, m * (1.f / len2));
            return {s, s};
        }
        uint32_t in = Section(p, n0);
        bool turnsLeft = Vec2::Cross(d0, d1) > 0;
        Vec2 a = turnsLeft ? -n0 : n0, b = turnsLeft ? -n1 : n1;
        RoundWedge(p, a, b, d0);
        return {in, Section(p, n1)};
    }

  private:
    // Fills the outer gap of a sharp joint with an arc from direction a to b around p.
    void RoundWedge(Vec2 p, Vec2 a, Vec2 b, Vec2 forward) {
        float angle = std::atan2(Vec2::Cross(a, b), Vec2::Dot(a, b));
        if (Vec2::Dot(Rotate(a, angle * 0.5f), forward) < 0) {
            // A reversal has two half turns; take the one ahead of the line.
            angle = angle > 0 ? angle - 2 * 3.14159265f : angle + 2 * 3.14159265f;
        }
        float radius = std::max(outerHalf_, 0.5f);
        float maxStep = 2.f * std::acos(std::max(0.f, 1.f - kArcTolerance / radius));
        int steps =
            std::clamp(static_cast<int>(std::ceil(std::fabs(angle) / std::max(maxStep, 1e-3f))), 1, 64);
        uint32_t centre = out_.AddVertex(p, core_);
        uint32_t prevCore = 0, prevEdge = 0;
        for (int k = 0; k <= steps; ++k) {
            Vec2 u = Rotate(a, angle * static_cast<float>(k) / static_cast<float>(steps));
            uint32_t core = out_.AddVertex(p + u * coreHalf_, core_);
            uint32_t edge = out_.AddVertex(p + u * outerHalf_, clear_);
            if (k > 0) {
                out_.AddTriangle(centre, prevCore, core);
                out_.AddQuad(prevCore, core, edge, prevEdge);
            }
            prevCore = core;
            prevEdge = edge;
        }
    }

    TriangleMesh& out_;
    Color core_, clear_;
    float coreHalf_, outerHalf_, fringe_;
};

}  // namespace

void Tessellator::FillConvex(std::span<const Vec2> points, Color color, TriangleMesh& out) {
    PathGeometry::WithoutDuplicatesInto(points, true, points_);
    FillDistinctConvex(points_, color, out);
}

void Tessellator::FillDistinctConvex(std::span<const Vec2> p, Color color, TriangleMesh& out) {
    if (p.size() < 3) return;
    // Zigzag from the topmost point down, so each triangle spans only a few rows of pixels: a fan's long
    // slivers would make a row-by-row rasteriser revisit every row once per triangle.
    auto n = static_cast<uint32_t>(p.size());
    uint32_t top = 0;
    for (uint32_t i = 1; i < n; ++i)
        if (p[i].y < p[top].y) top = i;
    std::vector<uint32_t>& strip = triangles_;
    strip.clear();
    strip.reserve((n - 2) * 3);
    auto at = [&](uint32_t offset) { return (top + offset) % n; };
    // Offsets of the last point used on each side of the top point.
    uint32_t a = 1, b = n - 1;
    strip.insert(strip.end(), {at(0), at(a), at(b)});
    for (bool advanceA = true; b - a > 1; advanceA = !advanceA) {
        if (advanceA) {
            strip.insert(strip.end(), {at(a), at(a + 1), at(b)});
            ++a;
        } else {
            strip.insert(strip.end(), {at(a), at(b - 1), at(b)});
            --b;
        }
    }
    FillIndexed(p, strip, color, out);
}

void Tessellator::FillPolygon(std::span<const Vec2> points, Color color, TriangleMesh& out) {
    PathGeometry::WithoutDuplicatesInto(points, true, points_);
    if (points_.size() < 3) return;
    if (PathGeometry::IsConvex(points_)) {
        FillDistinctConvex(points_, color, out);
        return;
    }
    Triangulator::TriangulateInto(points_, triangles_, ring_);
    FillIndexed(points_, triangles_, color, out);
}

void Tessellator::FillIndexed(std::span<const Vec2> p, std::span<const uint32_t> triangles, Color color,
                              TriangleMesh& out) {
    size_t n = p.size();
    float area2 = PathGeometry::SignedArea2(p);
    if (std::fabs(area2) < 1e-6f) return;
    float outwardSign = area2 > 0 ? 1.f : -1.f;

    std::vector<Vec2>& edgeNormal = normals_;
    edgeNormal.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 d = (p[(i + 1) % n] - p[i]).Normalized();
        edgeNormal[i] = Vec2{d.y, -d.x} * outwardSign;
    }
    // Inner ring (opaque) at even indices, outer ring (transparent) at odd ones.
    auto base = static_cast<uint32_t>(out.vertices.size());
    Color clear = color.WithAlpha(0);
    float half = fringe_ * 0.5f;
    for (size_t i = 0; i < n; ++i) {
        Vec2 m = (edgeNormal[(i + n - 1) % n] + edgeNormal[i]) * 0.5f;
        float len2 = m.SqrLength();
        if (len2 > 1e-6f) m *= std::min(1.f / len2, kMaxFillMiter2);
        out.AddVertex(p[i] - m * half, color);
        out.AddVertex(p[i] + m * half, clear);
    }
    for (uint32_t index : triangles) out.indices.push_back(base + 2 * index);
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t j = (i + 1) % static_cast<uint32_t>(n);
        out.AddQuad(base + 2 * i, base + 2 * j, base + 2 * j + 1, base + 2 * i + 1);
    }
}

void Tessellator::Stroke(std::span<const Vec2> points, bool closed, float width, Color color,
                         TriangleMesh& out) {
    PathGeometry::WithoutDuplicatesInto(points, closed, points_);
    const std::vector<Vec2>& p = points_;
    size_t n = p.size();
    if (n < 2 || width <= 0) return;
    if (n < 3) closed = false;

    // Lines thinner than the fringe become a faint ramp of fringe width: the same ink, spread out.
    float coreHalf = 0, outerHalf = fringe_;
    if (width < fringe_) {
        color.a *= width / fringe_;
    } else {
        coreHalf = (width - fringe_) * 0.5f;
        outerHalf = (width + fringe_) * 0.5f;
    }
    StrokeBuilder strip(out, color, coreHalf, outerHalf, fringe_);

    size_t segments = closed ? n : n - 1;
    std::vector<Vec2>& dir = normals_;
    dir.resize(segments);
    for (size_t i = 0; i < segments; ++i) dir[i] = (p[(i + 1) % n] - p[i]).Normalized();

    if (!closed) {
        uint32_t first = strip.Section(p[0], LeftNormal(dir[0]));
        strip.Cap(first, p[0], LeftNormal(dir[0]), -dir[0]);
        uint32_t prev = first;
        for (size_t i = 1; i + 1 < n; ++i) {
            auto [in, next] = strip.Joint(p[i], dir[i - 1], dir[i]);
            strip.Connect(prev, in);
            prev = next;
        }
        Vec2 lastDir = dir[n - 2];
        uint32_t last = strip.Section(p[n - 1], LeftNormal(lastDir));
        strip.Connect(prev, last);
        strip.Cap(last, p[n - 1], LeftNormal(lastDir), lastDir);
        return;
    }
    auto [closingIn, start] = strip.Joint(p[0], dir[n - 1], dir[0]);
    uint32_t prev = start;
    for (size_t i = 1; i < n; ++i) {
        auto [in, next] = strip.Joint(p[i], dir[i - 1], dir[i]);
        strip.Connect(prev, in);
        prev = next;
    }
    strip.Connect(prev, closingIn);
}

}  // namespace engine
