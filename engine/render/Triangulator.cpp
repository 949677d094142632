#include "engine/render/Triangulator.h"

#include "engine/render/PathGeometry.h"

namespace engine {
namespace {

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Anticlockwise triangle: inside or on an edge when no edge has p strictly to its right.
    return Vec2::Cross(b - a, p - a) >= 0 && Vec2::Cross(c - b, p - b) >= 0 && Vec2::Cross(a - c, p - c) >= 0;
}

}  // namespace

std::vector<uint32_t> Triangulator::Triangulate(std::span<const Vec2> polygon) {
    std::vector<uint32_t> out, ring;
    TriangulateInto(polygon, out, ring);
    return out;
}

void Triangulator::TriangulateInto(std::span<const Vec2> polygon, std::vector<uint32_t>& out,
                                   std::vector<uint32_t>& ring) {
    out.clear();
    size_t n = polygon.size();
    if (n < 3) return;
    out.reserve((n - 2) * 3);

    // Work on an anticlockwise ring of indices.
    ring.resize(n);
    bool clockwise = PathGeometry::SignedArea2(polygon) < 0;
    for (size_t i = 0; i < n; ++i) ring[i] = static_cast<uint32_t>(clockwise ? n - 1 - i : i);

    size_t cursor = 0;
    while (ring.size() > 3) {
        size_t m = ring.size();
        bool clipped = false;
        for (size_t step = 0; step < m; ++step) {
            size_t i = (cursor + step) % m;
            uint32_t ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            if (Vec2::Cross(b - a, c - b) <= 1e-9f) continue;  // reflex or flat: not an ear
            bool blocked = false;
            for (uint32_t k : ring) {
                if (k == ia || k == ib || k == ic) continue;
                Vec2 p = polygon[k];
                if (p == a || p == b || p == c) continue;
                if (InsideTriangle(p, a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<long>(i));
            cursor = i % ring.size();
            clipped = true;
            break;
        }
        if (!clipped) {
            // No proper ear (degenerate or self-touching input): clip anyway so the fill stays whole.
            size_t i = cursor % m;
            out.insert(out.end(), {ring[(i + m - 1) % m], ring[i], ring[(i + 1) % m]});
            ring.erase(ring.begin() + static_cast<long>(i));
            cursor = i % ring.size();
        }
    }
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
}

}  // namespace engine
