/*
 * Checks how a line is dressed: stamps placed along it, paths shifted or waved beside it, and
 * layered styles drawn from JSON files. The first two tests call the geometry functions directly
 * and compare coordinates. The last one writes style files, gives the style to a LineRenderer in
 * the fixture's scene and reads pixels back from the rendered frame.
 */
#include "engine/render/LinePainter.h"

#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSceneFixture.h"
#include "engine/resources/TempAssets.h"

using namespace engine;
using engine::test::RenderSceneTest;

namespace {

TEST(LinePainter, StampsFollowTheLineAtTheirSpacingAndTurnWithIt) {
    // An L: 4 along x, then 4 up; a stamp every 1.5 from 0.5.
    std::vector<Vec2> path = {{0, 0}, {4, 0}, {4, 4}};
    auto stamps = LinePainter::Stamps(path, 0.5f, 1.5f);
    // The path is 8 long and the last stamp falls exactly on its end, so the end counts. The stamp
    // at 5 has used up the 4 along x and stands 1 up the second leg, at (4, 1), turned 90 degrees.
    ASSERT_EQ(stamps.size(), 6u);  // at 0.5, 2, 3.5, 5, 6.5, 8
    EXPECT_EQ(stamps[0].position, (Vec2{0.5f, 0}));
    EXPECT_FLOAT_EQ(stamps[0].direction, 0);
    EXPECT_NEAR(stamps[3].position.x, 4, 1e-5f);
    EXPECT_NEAR(stamps[3].position.y, 1, 1e-5f);
    EXPECT_FLOAT_EQ(stamps[3].direction, 90);
    EXPECT_TRUE(LinePainter::Stamps(std::vector<Vec2>{{0, 0}}, 0, 1).empty());
}

TEST(LinePainter, DisplacedPathsKeepToTheLeftOfTheLineAndWindAboutIt) {
    std::vector<Vec2> path = {{0, 0}, {10, 0}};
    auto left = LinePainter::Displace(path, 0.5f, 0, 1, 0, 0.1f);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0], (Vec2{0, 0.5f}));
    EXPECT_EQ(left[1], (Vec2{10, 0.5f}));
    // Points come 0.1 apart, so index 5 is 0.5 along the line and index 10 is 1 along, against a
    // wavelength of 2.
    auto wave = LinePainter::Displace(path, 0, 0.25f, 2, 0, 0.1f);
    float lowest = 1, highest = -1;
    for (Vec2 p : wave) {
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    EXPECT_NEAR(highest, 0.25f, 1e-3f);
    EXPECT_NEAR(lowest, -0.25f, 1e-3f);
    EXPECT_NEAR(wave[5].y, 0.25f, 1e-3f) << "a quarter wavelength (0.5) in";
    EXPECT_NEAR(wave[10].y, 0, 1e-3f) << "half a wavelength in";
}

// A two-band style over a stamp: drawn in the order of its layers, each band on its side of the line.
TEST_F(RenderSceneTest, LayeredStylesDrawBandsBesideTheLineAndSpritesAlongIt) {
    test::TempAssets assets;
    assets.Write("Styles/Dot.json", R"({"shape": "Circle", "fill": "#ffffff"})");
    assets.Write("Styles/Flag.json", R"({"layers": [
        {"width": 1, "offset": 0.5, "color": "#ff0000"},
        {"width": 1, "offset": -0.5, "color": "#0000ff"},
        {"sprite": "Styles/Dot", "size": [1.6, 1.6], "spacing": 4, "start": 2, "color": "#00ff00"}]})");
    SceneObject* object = harness.Create("Line");
    auto* line = object->AddComponent<LineRenderer>();
    // The line is 8 long and 1 wide, so style sizes equal world units. The red band covers y 0 to
    // 1 and the blue one y -1 to 0. Stamps of radius 0.8 sit at x -2 and 2, which leaves (0, 0)
    // and (-3, 0.5) uncovered.
    line->positions = {{-4, 0, 0}, {4, 0, 0}};
    line->width = 1;
    line->SetMaterial("Styles/Flag");
    Image frame = Frame();
    EXPECT_EQ(At(frame, {-3, 0.5f}), (Rgba8{255, 0, 0, 255}))
        << "the band on the left of the line's direction";
    EXPECT_EQ(At(frame, {-3, -0.5f}), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(At(frame, {-2, 0}), (Rgba8{0, 255, 0, 255})) << "a stamp 2 widths in, over the bands";
    EXPECT_EQ(At(frame, {2, 0}), (Rgba8{0, 255, 0, 255})) << "and every 4 widths after it";
    EXPECT_NE(At(frame, {0, 0}), (Rgba8{0, 255, 0, 255}));
    EXPECT_NE(At(frame, {-3, 1.2f}), (Rgba8{255, 0, 0, 255})) << "bands are one width wide";

    // The line's colour tints every layer.
    line->color = Color{1, 1, 1, 0.f};
    EXPECT_NE(At(Frame(), {-3, 0.5f}), (Rgba8{255, 0, 0, 255}));
}

}  // namespace
