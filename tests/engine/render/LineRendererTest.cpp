/*
 * Checks that a LineRenderer draws its points in world or local space, takes its material as a
 * line style and closes its shape when looping. AddLine sets up a red line, each test changes one
 * property, and a newly rendered frame shows the effect, read at single world points or by
 * counting red pixels along a row.
 */
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/RenderSceneFixture.h"

using namespace engine;
using engine::test::RenderSceneTest;

namespace {

LineRenderer* AddLine(Harness& harness, Vec2 position, std::vector<Vec3> points) {
    SceneObject* object = harness.Create("Line");
    object->transform()->SetPosition({position.x, position.y, 0});
    auto* line = object->AddComponent<LineRenderer>();
    line->positions = std::move(points);
    line->width = 0.5f;
    line->color = Color::Red();
    return line;
}

// The row counts from the top of the image. The limits leave out the dark background and the faint
// pixels at a dash's soft ends.
int RedPixelsOnRow(const Image& frame, int row) {
    int n = 0;
    for (int x = 0; x < frame.width(); ++x) n += frame.At(x, row).r > 200 && frame.At(x, row).g < 50 ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(RenderSceneTest, LinesFollowWorldOrLocalSpace) {
    LineRenderer* line = AddLine(harness, {0, 2}, {{-4, 0, 0}, {4, 0, 0}});
    Rgba8 red{255, 0, 0, 255};
    Image frame = Frame();
    EXPECT_EQ(At(frame, {0, 0}), red);  // world space ignores the object's position
    line->useWorldSpace = false;
    frame = Frame();
    EXPECT_NE(At(frame, {0, 0}), red);
    EXPECT_EQ(At(frame, {0, 2}), red);
    // The line now stands upright through (0, 2), from y -2 to 6, so (0, 4.5) is on it and (3, 2)
    // no longer is.
    line->transform()->SetRotation(90);  // local space turns with the object
    frame = Frame();
    EXPECT_EQ(At(frame, {0, 4.5f}), red);
    EXPECT_NE(At(frame, {3, 2}), red);
}

TEST_F(RenderSceneTest, MaterialsAreLineStyles) {
    LineRenderer* line = AddLine(harness, {0, 0}, {{-4, 0, 0}, {4, 0, 0}});
    int row = 200 - 1 - 100;
    int solid = RedPixelsOnRow(Frame(), row);
    // 8 units at 20 pixels each.
    EXPECT_NEAR(solid, 160, 2);
    line->SetMaterial("dashed");
    int dashed = RedPixelsOnRow(Frame(), row);
    EXPECT_LT(dashed, solid * 0.75);
    EXPECT_GT(dashed, solid * 0.45);
    // An unknown style falls back to a solid line, and drawing it again must not repeat the log
    // message.
    line->SetMaterial("Lines/NoSuchStyle");
    EXPECT_EQ(RedPixelsOnRow(Frame(), row), solid);
    Frame();
    EXPECT_EQ(harness.log().Count("Line style \"Lines/NoSuchStyle\""), 1);
}

TEST_F(RenderSceneTest, LoopingLinesCloseTheShape) {
    LineRenderer* line = AddLine(harness, {0, 0}, {{-3, -3, 0}, {3, -3, 0}, {3, 3, 0}, {-3, 3, 0}});
    Rgba8 red{255, 0, 0, 255};
    EXPECT_NE(At(Frame(), {-3, 0}), red);
    line->loop = true;
    EXPECT_EQ(At(Frame(), {-3, 0}), red);
}
