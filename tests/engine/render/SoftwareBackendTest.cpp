#include "engine/render/SoftwareBackend.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Canvas2D.h"
#include "engine/render/RenderTestUtil.h"

using namespace engine;
using engine::test::Brightness;
using engine::test::RedInk;

namespace {

constexpr Color kBackground{0.1f, 0.2f, 0.3f, 1};

class SoftwareBackendTest : public ::testing::Test {
  protected:
    SoftwareBackend backend{200, 100};
    Canvas2D canvas{backend};
};

}  // namespace

TEST_F(SoftwareBackendTest, RedBoxAtTheCentreLeavesTheCornersAlone) {
    canvas.BeginFrame(kBackground);
    canvas.FillBox({100, 50}, {40, 30}, Color::Red());
    canvas.EndFrame();
    Image frame = backend.ReadPixels();
    EXPECT_EQ(frame.At(100, 50), (Rgba8{255, 0, 0, 255}));
    Rgba8 background = Rgba8::FromColor(kBackground);
    for (auto [x, y] : {std::pair{0, 0}, {199, 0}, {0, 99}, {199, 99}}) EXPECT_EQ(frame.At(x, y), background);
}

TEST_F(SoftwareBackendTest, EdgesAreAntiAliasedWithTheRightCoverage) {
    canvas.BeginFrame(Color::Black());
    // Left edge in the middle of pixel column 50: that column is half covered.
    canvas.FillBox({75.25f, 50}, {49.5f, 60}, Color::Red());
    canvas.EndFrame();
    Image frame = backend.ReadPixels();
    EXPECT_NEAR(frame.At(50, 50).r, 128, 2);
    EXPECT_EQ(frame.At(49, 50).r, 0);
    EXPECT_EQ(frame.At(51, 50).r, 255);

    // A circle: edge pixels take intermediate values and the total ink matches its area.
    canvas.BeginFrame(Color::Black());
    canvas.FillCircle({100, 50}, 30.3f, Color::Red());
    canvas.EndFrame();
    frame = backend.ReadPixels();
    int partial = engine::test::CountPixels(frame, [](Rgba8 p) { return p.r > 10 && p.r < 245; });
    EXPECT_GT(partial, 100);  // roughly the circumference
    double area = 3.14159265 * 30.3 * 30.3;
    EXPECT_NEAR(RedInk(frame), area, area * 0.01);
}

TEST_F(SoftwareBackendTest, TranslucentMeshesBlendEachPixelOnce) {
    // Shared edges inside a fan (the box's diagonal, the circle's spokes) must not be drawn twice.
    canvas.BeginFrame(Color::Black());
    canvas.FillBox({50, 50}, {60, 60}, Color(1, 1, 1, 0.5f));
    canvas.FillCircle({150, 50}, 35, Color(1, 1, 1, 0.5f));
    canvas.EndFrame();
    Image frame = backend.ReadPixels();
    float inside = Brightness(frame, 50, 50);
    EXPECT_NEAR(inside, 128, 1);
    for (int y = 25; y < 75; ++y) {
        for (int x = 25; x < 75; ++x) ASSERT_EQ(Brightness(frame, x, y), inside) << x << "," << y;
    }
    for (int y = 25; y < 75; ++y) {
        for (int x = 125; x < 175; ++x) {
            if ((x + 0.5f - 150) * (x + 0.5f - 150) + (y + 0.5f - 50) * (y + 0.5f - 50) > 33 * 33) continue;
            ASSERT_EQ(Brightness(frame, x, y), inside) << x << "," << y;
        }
    }
}

TEST_F(SoftwareBackendTest, ClipKeepsDrawingInsideTheRectangle) {
    canvas.BeginFrame(Color::Black());
    canvas.SetClip(Rect{0, 0, 100, 100});  // the left half
    canvas.FillBox({100, 50}, {200, 100}, Color::Red());
    canvas.SetClip(std::nullopt);
    canvas.EndFrame();
    Image frame = backend.ReadPixels();
    EXPECT_EQ(frame.At(99, 50).r, 255);
    EXPECT_EQ(frame.At(100, 50).r, 0);
}

TEST_F(SoftwareBackendTest, TexturesAreSampledAndTinted) {
    Image checker(2, 2);
    checker.Set(0, 0, {255, 255, 255, 255});
    checker.Set(1, 0, {0, 0, 0, 255});
    checker.Set(0, 1, {0, 0, 0, 255});
    checker.Set(1, 1, {255, 255, 255, 0});  // transparent: the background shows through
    TextureId texture = backend.CreateTexture(checker);
    ASSERT_NE(texture, 0);
    canvas.BeginFrame(Color::Black());
    // 2x2 texels onto 100x100 pixels; screen y is up, so the texture's top row is at the top.
    canvas.DrawImage(texture, {0, 0, 100, 100}, Color(1, 0, 0, 1));
    canvas.EndFrame();
    Image frame = backend.ReadPixels();
    EXPECT_EQ(frame.At(5, 5), (Rgba8{255, 0, 0, 255}));  // top-left texel, white tinted red
    EXPECT_EQ(frame.At(95, 5), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(frame.At(95, 95), (Rgba8{0, 0, 0, 255}));  // transparent texel over black
    int mid = frame.At(50, 5).r;                         // bilinear between white and black
    EXPECT_GT(mid, 40);
    EXPECT_LT(mid, 215);
    backend.DestroyTexture(texture);
    EXPECT_EQ(backend.TextureCount(), 0);
}
