/*
 * Checks that a polygon of n points yields n - 2 triangles, given as index triples into its
 * points, and that their areas add up to the polygon's own.
 */
#include "engine/render/Triangulator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/PathGeometry.h"

using namespace engine;

namespace {

// Areas are taken unsigned, so triangles of opposite winding add up instead of cancelling and
// hiding an overlap.
float TriangulatedArea(const std::vector<Vec2>& polygon, const std::vector<uint32_t>& tris) {
    float area = 0;
    for (size_t i = 0; i < tris.size(); i += 3) {
        Vec2 a = polygon[tris[i]], b = polygon[tris[i + 1]], c = polygon[tris[i + 2]];
        area += std::fabs(Vec2::Cross(b - a, c - a)) * 0.5f;
    }
    return area;
}

}  // namespace

TEST(Triangulator, CoversConcavePolygonsExactly) {
    // Triangles that stick out of a concave polygon add area; missing ones remove it.
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        float angle = i * 3.14159265f / 5.f;
        // Radii alternate between 10 and 4 every 36 degrees, giving a five-pointed star with five
        // inward corners.
        float r = i % 2 == 0 ? 10.f : 4.f;
        star.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    const std::vector<std::vector<Vec2>> polygons = {
        {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}},                      // L
        {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}},  // U
        star,
    };
    for (const auto& polygon : polygons) {
        for (bool reversed : {false, true}) {
            std::vector<Vec2> p = polygon;
            if (reversed) std::reverse(p.begin(), p.end());
            std::vector<uint32_t> tris = Triangulator::Triangulate(p);
            ASSERT_EQ(tris.size(), (p.size() - 2) * 3);
            // SignedArea2 is twice the area and its sign follows the winding, hence the fabs and
            // the half: the L gives 600 either way, so 300.
            EXPECT_NEAR(TriangulatedArea(p, tris), std::fabs(PathGeometry::SignedArea2(p)) * 0.5f, 1e-3f);
        }
    }
}

TEST(Triangulator, CollinearPointsStillGiveAFullTriangulation) {
    std::vector<Vec2> box = {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {5, 10}, {0, 10}};
    std::vector<uint32_t> tris = Triangulator::Triangulate(box);
    // Six points give four triangles, or 12 indices, even though (5, 0) and (5, 10) lie on
    // straight sides.
    ASSERT_EQ(tris.size(), 12u);
    EXPECT_NEAR(TriangulatedArea(box, tris), 100.f, 1e-3f);
}
