#include "engine/render/Canvas2D.h"

#include <gtest/gtest.h>

#include "engine/render/RenderTestUtil.h"
#include "engine/render/SoftwareBackend.h"

using namespace engine;

namespace {

class Canvas2DTest : public ::testing::Test {
  protected:
    Image Draw(const std::function<void(Canvas2D&)>& draw) {
        canvas.BeginFrame(Color::Black());
        draw(canvas);
        canvas.EndFrame();
        return backend.ReadPixels();
    }
    SoftwareBackend backend{120, 80};
    Canvas2D canvas{backend};
};

}  // namespace

TEST_F(Canvas2DTest, ScreenOriginIsBottomLeft) {
    Image frame = Draw([](Canvas2D& c) { c.FillBox({10, 10}, {10, 10}, Color::Red()); });
    EXPECT_EQ(frame.At(10, 80 - 1 - 10).r, 255);  // target row 69 is screen y 10
    EXPECT_EQ(frame.At(10, 10).r, 0);
}

TEST_F(Canvas2DTest, TransformsComposeAndRestore) {
    Image frame = Draw([](Canvas2D& c) {
        c.Save();
        c.Translate({60, 40});
        c.Rotate(90);
        c.Scale({2, 2});
        c.FillBox({10, 0}, {4, 4}, Color::Red());  // local (10,0) -> rotated (0,20) -> screen (60,60)
        c.Restore();
        c.FillBox({5, 5}, {4, 4}, Color(0, 1, 0, 1));  // untransformed again
    });
    EXPECT_EQ(frame.At(60, 80 - 60).r, 255);
    EXPECT_EQ(frame.At(80, 80 - 40).r, 0);  // where it would be without the rotation
    EXPECT_EQ(frame.At(5, 80 - 5).g, 255);
}

TEST_F(Canvas2DTest, MirroredTransformsStillFill) {
    // A negative scale reverses the winding; fills and their fringes must not care.
    Image frame = Draw([](Canvas2D& c) {
        c.Translate({60, 40});
        c.Scale({-1, 1});
        c.FillCircle({20, 0}, 10, Color::Red());
    });
    EXPECT_EQ(frame.At(40, 40).r, 255);
    EXPECT_NEAR(test::RedInk(frame), 3.14159265 * 100, 4);
}

TEST_F(Canvas2DTest, DashedLinesLeaveGaps) {
    const Vec2 line[2] = {{10, 40}, {110, 40}};
    Image solid = Draw([&](Canvas2D& c) { c.DrawPolyline(line, 4, Color::Red()); });
    Image dashed =
        Draw([&](Canvas2D& c) { c.DrawPolyline(line, 4, Color::Red(), LineStyle::Find("dashed")); });
    double solidInk = test::RedInk(solid), dashedInk = test::RedInk(dashed);
    EXPECT_NEAR(solidInk, 100 * 4, 8);
    // "dashed" is 4 on, 2.5 off (in widths): about 4 / 6.5 of the ink.
    EXPECT_NEAR(dashedInk / solidInk, 4.0 / 6.5, 0.08);
    int gaps = 0;
    for (int x = 12; x < 108; ++x) gaps += dashed.At(x, 40).r == 0 && dashed.At(x - 1, 40).r > 0 ? 1 : 0;
    EXPECT_GE(gaps, 3);
}

TEST_F(Canvas2DTest, OutlinesTraceTheShape) {
    Image frame = Draw([](Canvas2D& c) { c.StrokeRoundedBox({60, 40}, {80, 50}, 10, 3, Color::Red()); });
    EXPECT_EQ(frame.At(60, 40).r, 0);         // hollow
    EXPECT_EQ(frame.At(60, 40 - 25).r, 255);  // on the top edge
    EXPECT_EQ(frame.At(20, 40).r, 255);       // on the left edge
    EXPECT_EQ(frame.At(20, 15).r, 0);         // the corner is rounded off
}
