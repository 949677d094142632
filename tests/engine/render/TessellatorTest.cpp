#include "engine/render/Tessellator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/PathGeometry.h"
#include "engine/render/ShapePath.h"

using namespace engine;

namespace {

int CountAlpha(const TriangleMesh& mesh, float alpha) {
    int n = 0;
    for (const Vertex& v : mesh.vertices) n += v.color.a == alpha ? 1 : 0;
    return n;
}

// Sum of the unsigned areas of the mesh's triangles that touch only opaque vertices.
float OpaqueArea(const TriangleMesh& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        if (a.color.a < 1 || b.color.a < 1 || c.color.a < 1) continue;
        area += std::fabs(Vec2::Cross(b.position - a.position, c.position - a.position)) * 0.5f;
    }
    return area;
}

}  // namespace

TEST(Tessellator, ConvexFillHasAnOpaqueCoreAndATransparentRing) {
    Tessellator tess(1.f);
    TriangleMesh mesh;
    std::vector<Vec2> box = ShapePath::Box({50, 50}, {20, 10});
    tess.FillConvex(box, Color::Red(), mesh);
    // 4 corners: an inner opaque ring and an outer clear ring; 2 core triangles plus 2 per edge.
    EXPECT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.TriangleCount(), 2u + 2u * 4u);
    EXPECT_EQ(CountAlpha(mesh, 1.f), 4);
    EXPECT_EQ(CountAlpha(mesh, 0.f), 4);
    // The core is inset by half the fringe: (20 - 1) x (10 - 1).
    EXPECT_NEAR(OpaqueArea(mesh), 19.f * 9.f, 1e-3f);
}

TEST(Tessellator, WindingAndDuplicatePointsDoNotChangeTheFill) {
    Tessellator tess(1.f);
    std::vector<Vec2> ccw = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    std::vector<Vec2> cwWithDuplicates = {{0, 0}, {0, 10}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
    TriangleMesh a, b;
    tess.FillConvex(ccw, Color::White(), a);
    tess.FillConvex(cwWithDuplicates, Color::White(), b);
    EXPECT_EQ(a.TriangleCount(), b.TriangleCount());
    EXPECT_NEAR(OpaqueArea(a), OpaqueArea(b), 1e-3f);
    EXPECT_NEAR(OpaqueArea(a), 81.f, 1e-3f);
}

TEST(Tessellator, ConcavePolygonCoreCoversItsInsetArea) {
    // An L shape of area 300 and perimeter 80: the core loses half a fringe along the outline.
    std::vector<Vec2> ell = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    ASSERT_FALSE(PathGeometry::IsConvex(ell));
    TriangleMesh mesh;
    Tessellator(1.f).FillPolygon(ell, Color::White(), mesh);
    EXPECT_EQ(mesh.TriangleCount(), 4u + 2u * 6u);
    EXPECT_NEAR(OpaqueArea(mesh), 300.f - 0.5f * 80.f, 1.5f);
}

TEST(Tessellator, DegenerateInputDrawsNothing) {
    Tessellator tess;
    TriangleMesh mesh;
    std::vector<Vec2> line = {{0, 0}, {5, 5}, {10, 10}};
    std::vector<Vec2> point = {{3, 3}, {3, 3}, {3, 3}};
    tess.FillConvex(line, Color::White(), mesh);
    tess.FillPolygon(point, Color::White(), mesh);
    tess.Stroke(point, false, 4, Color::White(), mesh);
    tess.Stroke(line, false, 0, Color::White(), mesh);
    EXPECT_TRUE(mesh.Empty());
}

TEST(Tessellator, StrokeCoreHasTheRequestedWidth) {
    // A straight 100 px line 6 px wide: the opaque core is 5 px wide (half a fringe lost on each side).
    std::vector<Vec2> path = {{0, 0}, {100, 0}};
    TriangleMesh mesh;
    Tessellator(1.f).Stroke(path, false, 6, Color::White(), mesh);
    EXPECT_NEAR(OpaqueArea(mesh), 100.f * 5.f, 1e-2f);
}

TEST(Tessellator, PolylineJointsDoNotCrack) {
    // Every joint is mitred or rounded, so the opaque core of a zigzag covers the full length:
    // a crack would lose area, overlapping segments would add area well beyond it.
    struct Case {
        float turnDegrees;
    };
    for (Case c : {Case{10}, Case{60}, Case{100}, Case{150}}) {
        float r = c.turnDegrees * 3.14159265f / 180.f;
        std::vector<Vec2> path = {{0, 0}, {50, 0}, {50 + 50 * std::cos(r), 50 * std::sin(r)}};
        TriangleMesh mesh;
        Tessellator(1.f).Stroke(path, false, 9, Color::White(), mesh);
        // Core half width 4: each segment contributes 50 * 8 = 400; the joint adds a little wedge.
        float area = OpaqueArea(mesh);
        EXPECT_GE(area, 800.f - 1.f) << c.turnDegrees;
        EXPECT_LE(area, 800.f + 3.14159265f * 16.f) << c.turnDegrees;
    }
}

TEST(Tessellator, ThinLinesFadeInsteadOfVanishing) {
    std::vector<Vec2> path = {{0, 0}, {10, 0}};
    TriangleMesh mesh;
    Tessellator(1.f).Stroke(path, false, 0.25f, Color::White(), mesh);
    ASSERT_FALSE(mesh.Empty());
    float maxAlpha = 0;
    for (const Vertex& v : mesh.vertices) maxAlpha = std::max(maxAlpha, v.color.a);
    EXPECT_FLOAT_EQ(maxAlpha, 0.25f);
}
