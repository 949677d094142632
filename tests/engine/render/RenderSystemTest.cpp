/*
 * Checks what the render system draws and in which order: sprites, overlays, debug shapes, several
 * cameras, and captures written to PNG files. Most tests place sprites in the fixture's 10 x 10
 * unit view, render a frame and read single pixels. The capture tests instead request a screenshot
 * and step the harness, or save an image directly, and then load the file. Overlays and debug
 * sources are registered by pointer, so a test takes its own out again before they go out of
 * scope.
 */
#include "engine/render/RenderSystem.h"
#include "engine/testing/LookFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/ImageIO.h"
#include "engine/render/RenderSceneFixture.h"
#include "engine/render/RenderTexture.h"

using namespace engine;
using engine::test::RenderSceneTest;
using engine::test::ShapeSprite;

namespace {

constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// Counts how often the renderer asks for debug shapes, so a test can tell a source that was
// skipped from one whose drawing was merely hidden.
class CountingSource : public DebugDrawSource {
  public:
    void DrawDebug(DebugDraw& draw) override {
        ++calls;
        draw.Circle({0, 0}, 1, Color(1, 1, 0, 1));
    }
    int calls = 0;
};

// Canvas y grows upwards, so on the 200 pixel screen this bar lies at the top, where the tests
// read image row 5.
class Banner : public ScreenOverlay {
  public:
    void DrawOverlay(Canvas2D& canvas) override { canvas.FillBox({100, 190}, {200, 20}, Color(0, 0, 1, 1)); }
};

}  // namespace

TEST_F(RenderSceneTest, HeadlessScreenshotShowsTheRedBoxAtTheCentre) {
    AddSprite("Box", ShapeSprite(SpriteShape::Box, {2, 2}, Color::Red()), {0, 0});
    std::filesystem::path path = engine::test::LookFile("ragfling_render_capture.png");
    // The request is only noted here; the next step draws and writes it. At 100 x 100 a unit is 10
    // pixels, so the box covers 40 to 60 both ways and the corners stay background.
    render().RequestCapture(path.string(), 100, 100);
    harness.Step();
    Image shot;
    ASSERT_TRUE(ImageIO::LoadPng(path.string(), shot));
    EXPECT_EQ(shot.width(), 100);
    EXPECT_EQ(shot.At(50, 50), kRed);
    Rgba8 background = Rgba8::FromColor(kBackground);
    for (auto [x, y] : {std::pair{0, 0}, {99, 0}, {0, 99}, {99, 99}}) EXPECT_EQ(shot.At(x, y), background);
    EXPECT_TRUE(harness.log().Contains("Screenshot " + path.string()));
    std::filesystem::remove(path);
}

TEST_F(RenderSceneTest, HeadlessFramesAreDrawnOnlyWhenCaptured) {
    AddSprite("Box", ShapeSprite(SpriteShape::Box, {2, 2}, Color::Red()), {0, 0});
    harness.Step(10);
    EXPECT_EQ(render().framesDrawn(), 0);
    render().RequestCapture((engine::test::LookFile("ragfling_render_once.png")).string());
    // Three steps but one frame: a request is used up by the step that serves it.
    harness.Step(3);
    EXPECT_EQ(render().framesDrawn(), 1);
}

TEST_F(RenderSceneTest, AScreenshotDrawnBandByBandIsTheWholeFrame) {
    // Shapes across band edges (a tall capture is drawn a few hundred rows at a time), and an overlay.
    AddSprite("Top", ShapeSprite(SpriteShape::Circle, {3, 3}, Color::Red()), {-1, 3.6f});
    AddSprite("Middle", ShapeSprite(SpriteShape::Box, {4, 2.2f}, Color(0, 1, 0, 1)), {0.5f, 0.3f});
    // At 1400 rows for 10 units, this 4 unit tall shape spans about 560 rows. Being half
    // transparent, it would also show a band that was blended twice.
    AddSprite("Bottom", ShapeSprite(SpriteShape::Capsule, {1.5f, 4}, Color(0, 0, 1, 0.5f)), {1, -3});
    Banner banner;
    render().AddOverlay(&banner);
    std::filesystem::path path = engine::test::LookFile("ragfling_render_bands.png");
    ASSERT_TRUE(render().SaveImage(path.string(), 360, 1400));
    // The reference picture, drawn in memory at the same size for comparison with the saved file.
    Image whole = render().RenderImage(360, 1400);
    Image shot;
    ASSERT_TRUE(ImageIO::LoadPng(path.string(), shot));
    ASSERT_EQ(shot.width(), whole.width());
    ASSERT_EQ(shot.height(), whole.height());
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            // Only the colours are compared; alpha is left out.
            Rgba8 a = shot.At(x, y), b = whole.At(x, y);
            if (a.r != b.r || a.g != b.g || a.b != b.b) ++differing;
        }
    EXPECT_EQ(differing, 0);
    render().RemoveOverlay(&banner);
    std::filesystem::remove(path);
}

TEST_F(RenderSceneTest, SortingOrderFirstThenHierarchyOrder) {
    SpritePtr square = ShapeSprite(SpriteShape::Box, {2, 2}, Color::Red());
    AddSprite("Red", square, {0, 0}, 1);
    AddSprite("Green", ShapeSprite(SpriteShape::Box, {2, 2}, Color(0, 1, 0, 1)), {0, 0},
              0);  // later, but lower
    // Same order: the later object in the hierarchy (here a child) draws on top.
    SpriteRenderer* parent = AddSprite("Parent", square, {3, 0});
    AddSprite("Child", ShapeSprite(SpriteShape::Box, {2, 2}, Color(0, 0, 1, 1)), {3, 0}, 0,
              parent->transform());
    Image frame = Frame();
    EXPECT_EQ(At(frame, {0, 0}), kRed);
    EXPECT_EQ(At(frame, {3, 0}), kBlue);
    // The child keeps its own order of 0, so raising the parent to 2 puts the parent on top in
    // spite of the hierarchy.
    parent->sortingOrder = 2;
    frame = Frame();
    EXPECT_EQ(At(frame, {3, 0}), kRed);
}

TEST_F(RenderSceneTest, InactiveDisabledAndCulledRenderersAreSkipped) {
    SpriteRenderer* inactive =
        AddSprite("Inactive", ShapeSprite(SpriteShape::Box, {1, 1}, Color::Red()), {-3, 0});
    SpriteRenderer* disabled =
        AddSprite("Disabled", ShapeSprite(SpriteShape::Box, {1, 1}, Color::Red()), {0, 0});
    SpriteRenderer* culled = AddSprite("Culled", ShapeSprite(SpriteShape::Box, {1, 1}, Color::Red()), {3, 0});
    SpriteRenderer* behind = AddSprite("Behind", ShapeSprite(SpriteShape::Box, {1, 1}, Color::Red()), {0, 3});
    inactive->gameObject()->SetActive(false);
    disabled->SetEnabled(false);
    culled->gameObject()->SetLayer(5);
    // Clears only the bit of layer 5, so the other sprites are still let through by the mask and
    // must be skipped for their own reasons.
    camera->cullingMask = ~(1 << 5);
    behind->transform()->SetPosition({0, 3, -20});  // behind the camera
    Image frame = Frame();
    Rgba8 background = Rgba8::FromColor(kBackground);
    for (Vec2 p : {Vec2{-3, 0}, Vec2{0, 0}, Vec2{3, 0}, Vec2{0, 3}}) EXPECT_EQ(At(frame, p), background);
}

TEST_F(RenderSceneTest, DebugViewAndOverlaysDrawOnTop) {
    AddSprite("Box", ShapeSprite(SpriteShape::Box, {4, 4}, Color::Red()), {0, 0});
    CountingSource source;
    Banner banner;
    render().AddDebugSource(&source);
    render().AddOverlay(&banner);
    Image frame = Frame();
    EXPECT_EQ(source.calls, 0);  // the debug view is off by default
    EXPECT_EQ(frame.At(100, 5), kBlue);
    render().debugDraw = true;
    frame = Frame();
    EXPECT_EQ(source.calls, 1);
    Rgba8 centre = At(frame, {0, 0});
    EXPECT_GT(centre.g, 40);  // translucent yellow over red
    EXPECT_EQ(centre.r, 255);
    // The fixture's render system outlives these two locals and would be left with dangling
    // pointers.
    render().RemoveDebugSource(&source);
    render().RemoveOverlay(&banner);
    frame = Frame();
    EXPECT_EQ(frame.At(100, 5), Rgba8::FromColor(kBackground));
}

TEST_F(RenderSceneTest, CamerasDrawInDepthOrderIntoTheirRects) {
    AddSprite("Box", ShapeSprite(SpriteShape::Box, {20, 20}, Color::Red()), {0, 0});
    SceneObject* second = harness.Create("Inset Camera");
    // The red box reaches only to x 10, so this camera sees nothing but its own green background.
    second->transform()->SetPosition({100, 0, -10});  // looks at empty space
    Camera* inset = second->AddComponent<Camera>();
    inset->depth = 1;
    // Fractions of the screen from the bottom left, which makes this pixels 100 to 200 both ways;
    // in image rows, counted from the top, that is the upper right quarter.
    inset->rect = {0.5f, 0.5f, 0.5f, 0.5f};
    inset->backgroundColor = Color(0, 1, 0, 1);
    Image frame = Frame();
    EXPECT_EQ(frame.At(150, 50), kGreen);  // top-right quarter
    EXPECT_EQ(frame.At(50, 150), kRed);
    EXPECT_EQ(inset->pixelWidth(), 100);
}

TEST_F(RenderSceneTest, CamerasCanRenderIntoATexture) {
    AddSprite("Box", ShapeSprite(SpriteShape::Box, {2, 2}, Color::Red()), {0, 0});
    RenderTexture texture(64, 32);
    SceneObject* object = harness.Create("Thumbnail Camera");
    object->transform()->SetPosition({0, 0, -10});
    Camera* thumbnail = object->AddComponent<Camera>();
    thumbnail->orthographicSize = 2;
    thumbnail->backgroundColor = Color(0, 1, 0, 1);
    // Neither camera is tagged, so the lowest depth decides which is main; a depth of 5 leaves
    // that to the fixture's camera.
    thumbnail->depth = 5;
    thumbnail->SetTargetTexture(&texture);
    EXPECT_EQ(thumbnail->pixelWidth(), 64);
    EXPECT_FLOAT_EQ(thumbnail->aspect(), 2.f);
    // Draws into the texture at once, without a step, so the pixels can be read right after. At 8
    // pixels per unit the box covers columns 24 to 40 of 64.
    thumbnail->Render();
    Image pixels = texture.ReadPixels();
    EXPECT_EQ(pixels.At(32, 16), kRed);
    EXPECT_EQ(pixels.At(2, 16), kGreen);  // 4 units tall, 8 wide: the box covers the middle quarter
    // The screen keeps showing the main camera only.
    EXPECT_EQ(Frame().At(2, 2), Rgba8::FromColor(kBackground));
    EXPECT_EQ(Camera::main(), camera);
}
