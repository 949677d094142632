/*
 * Draws small interfaces with the software backend and checks colours in the finished pixels. The
 * usual check names one point in canvas units and draws a fresh frame for it, so a change to the
 * scene shows at the next reading. The text test scans a whole frame instead, and one test takes
 * its picture from the render system rather than from the fixture's own canvas.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

using namespace engine;
using engine::testing::UiTest;

namespace {

// A quarter-size screen (270 x 480): the canvas keeps its 1080 x 1920 units at scale 0.25. A blue
// backdrop, a red button with a label in its lower half, and a half-transparent green panel.
class UiRendering : public UiTest {
  protected:
    UiRendering() {
        Screen::SetSize(270, 480);
        Panel(canvas, "Back", {540, 960}, {1080, 1920})->GetComponent<UiImage>()->SetColor({0, 0, 1, 1});
        SceneObject* b = Panel(canvas, "Button", {540, 960}, {600, 400});
        b->GetComponent<UiImage>()->SetColor({1, 0, 0, 1});
        b->GetComponent<UiImage>()->SetCornerRadius(40);
        button = b->AddComponent<Button>();
        Text* label = Element(b, "Label", {300, 100}, {600, 160})->AddComponent<Text>();
        label->SetText("PLAY");
        label->SetFontSize(100);
        SceneObject* glass = Panel(canvas, "Glass", {540, 300}, {400, 200});
        glass->GetComponent<UiImage>()->SetColor({0, 1, 0, 1});
        glass->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    }
    // The colour at a point in canvas units.
    Color At(Vec2 canvasPoint) {
        canvas2d.BeginFrame(Color::Black());
        UiRenderer::DrawScene(canvas2d, h.scene());
        canvas2d.EndFrame();
        Image frame = backend.ReadPixels();
        // Four canvas units make one pixel, and image rows count from the top while canvas y
        // counts from the bottom: {540, 1100} becomes pixel 135, 275 and so row 480 - 1 - 275 =
        // 204.
        int x = static_cast<int>(canvasPoint.x / 4), y = static_cast<int>(canvasPoint.y / 4);
        return frame.At(x, frame.height() - 1 - y).ToColor();
    }
    // Alpha is not compared. The tolerance of 0.02 is about five steps of an 8-bit channel, which
    // leaves room for rounding.
    static void ExpectColor(Color actual, Color expected) {
        EXPECT_NEAR(actual.r, expected.r, 0.02f);
        EXPECT_NEAR(actual.g, expected.g, 0.02f);
        EXPECT_NEAR(actual.b, expected.b, 0.02f);
    }
    // Declared before canvas2d, which is constructed on it: members are built in this order and
    // destroyed in reverse.
    SoftwareBackend backend{270, 480};
    Canvas2D canvas2d{backend};
    Button* button;
};

TEST_F(UiRendering, DrawsOverTheBackdropInHierarchyOrder) {
    // The button spans y 760 to 1160 and its label 780 to 940, so 1100 is plain button.
    ExpectColor(At({540, 1100}), {1, 0, 0});
    ExpectColor(At({100, 1700}), {0, 0, 1});
    // The rounded corner leaves the backdrop showing at the button's very corner.
    ExpectColor(At({243, 1157}), {0, 0, 1});
}

TEST_F(UiRendering, APressedButtonIsDarker) {
    // The pointer takes screen pixels, hence the division by 4. The step lets the button react
    // before the frame is drawn.
    h.PointerDown({540 / 4.f, 1100 / 4.f});
    h.Step();
    ExpectColor(At({540, 1100}), button->pressedColor() * Color{1, 0, 0});
}

TEST_F(UiRendering, GroupAlphaBlendsWithWhatIsBelow) {
    // Half green over the blue backdrop: 0.5 * {0, 1, 0} + 0.5 * {0, 0, 1}.
    ExpectColor(At({540, 300}), {0, 0.5f, 0.5f});
}

TEST_F(UiRendering, TextIsDrawnInsideItsRectangle) {
    // Some pixels of the label's band are white, none above it.
    int white = 0, stray = 0;
    canvas2d.BeginFrame(Color::Black());
    UiRenderer::DrawScene(canvas2d, h.scene());
    canvas2d.EndFrame();
    Image frame = backend.ReadPixels();
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            Color c = frame.At(x, y).ToColor();
            // Only the white text has both green and blue this high: the backdrop has no green,
            // the button has neither, and the panel over the backdrop has 0.5 of each.
            if (c.g < 0.9f || c.b < 0.9f) continue;
            float canvasY = (static_cast<float>(frame.height() - 1 - y)) * 4;
            if (canvasY > 780 && canvasY < 940)
                ++white;
            else
                ++stray;
        }
    EXPECT_GT(white, 50);
    EXPECT_EQ(stray, 0);
}

TEST_F(UiRendering, AMaskClipsTheDrawing) {
    SceneObject* view = Element(canvas, "View", {900, 1500}, {200, 200});
    view->AddComponent<RectMask>();
    Panel(view, "Long", {100, 100}, {100, 600})->GetComponent<UiImage>()->SetColor({1, 1, 0, 1});
    ExpectColor(At({900, 1500}), {1, 1, 0});
    // Long runs from y 1200 to 1800 but the view ends at 1600, so the backdrop shows at 1700.
    ExpectColor(At({900, 1700}), {0, 0, 1});
}

TEST_F(UiRendering, TheRenderPassDrawsTheInterfaceOverTheCameras) {
    Image frame = h.scene().System<RenderSystem>().RenderImage(270, 480);
    // The button point of the hierarchy test, turned into a pixel by hand because At would draw
    // through canvas2d.
    ExpectColor(frame.At(540 / 4, 480 - 1 - 1100 / 4).ToColor(), {1, 0, 0});
}

TEST_F(UiRendering, ARadialFillOfAPictureShowsItsShareOfThePicture) {
    auto picture = std::make_shared<Sprite>();
    picture->shape = SpriteShape::Image;
    picture->pixels = std::make_shared<Image>(4, 4, Rgba8{255, 255, 0, 255});
    auto* image = Panel(canvas, "Timer", {800, 1600}, {200, 200})->GetComponent<UiImage>();
    image->SetSprite(picture);
    image->SetImageType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillAmount(0.5f);  // from the bottom, clockwise: the left half
    // The two points lie 60 units left and right of the picture's centre at x 800.
    ExpectColor(At({740, 1600}), {1, 1, 0});
    ExpectColor(At({860, 1600}), {0, 0, 1});
}

}  // namespace
