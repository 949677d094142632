/*
 * Draws text into a 400 by 200 software image and judges it by the bounding box and number of its
 * bright pixels, not by exact glyph shapes. Draw renders one frame on black and returns its
 * pixels, and FindInk reduces them to an Ink. Canvas y runs up while image rows run down, so
 * canvas height y is row 200 - y.
 */
#include "engine/render/TextRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/RenderTestUtil.h"
#include "engine/render/SoftwareBackend.h"

using namespace engine;

namespace {

// Bounding box of pixels brighter than the background, in target pixels.
struct Ink {
    // The bounds start inverted so that the first bright pixel sets all four. Without ink they
    // stay that way, so the box means something only when count is above zero.
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1, count = 0;
};

Ink FindInk(const Image& frame) {
    Ink ink;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            // Faint edge pixels are ignored, so the box can be slightly tighter than the drawn
            // glyphs.
            if (frame.At(x, y).r < 64) continue;
            ink.minX = std::min(ink.minX, x);
            ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y);
            ink.maxY = std::max(ink.maxY, y);
            ++ink.count;
        }
    }
    return ink;
}

class TextRendererTest : public ::testing::Test {
  protected:
    Image Draw(std::string_view text, Vec2 anchor, const TextStyle& style) {
        canvas.BeginFrame(Color::Black());
        canvas.DrawText(text, anchor, style);
        canvas.EndFrame();
        return backend.ReadPixels();
    }
    // Declared before the canvas, which is constructed from it.
    SoftwareBackend backend{400, 200};
    Canvas2D canvas{backend};
};

}  // namespace

TEST_F(TextRendererTest, TextLeavesInkAroundItsAnchor) {
    TextStyle style;
    style.size = 40;
    Ink ink = FindInk(Draw("Hello", {200, 100}, style));
    ASSERT_GT(ink.count, 200);
    // Centred both ways on the anchor (target row 100 is screen y 100).
    EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, 200, 6);
    EXPECT_NEAR((ink.minY + ink.maxY) / 2.0, 100, 10);
    EXPECT_LT(ink.maxY - ink.minY, 45);
}

TEST_F(TextRendererTest, AlignmentPutsTheAnchorOnTheRightSide) {
    TextStyle style;
    style.size = 30;
    style.align = TextAlign::Left;
    style.vertical = TextVerticalAlign::Top;
    Ink left = FindInk(Draw("Align", {100, 150}, style));
    EXPECT_GE(left.minX, 100);
    EXPECT_LT(left.minX, 106);
    // The top anchor at canvas y 150 is row 50, and the text hangs below it, in higher rows.
    EXPECT_GE(left.minY, 200 - 150);
    style.align = TextAlign::Right;
    style.vertical = TextVerticalAlign::Bottom;
    Ink right = FindInk(Draw("Align", {300, 50}, style));
    EXPECT_LE(right.maxX, 300);
    EXPECT_GT(right.maxX, 294);
    EXPECT_LE(right.maxY, 200 - 50);
}

TEST_F(TextRendererTest, WrappingStacksLinesWithinTheWidth) {
    TextStyle style;
    style.size = 24;
    Vec2 oneLine = canvas.MeasureText("one two three four", style);
    // At 60 percent of the one-line width the text cannot fit on one line, so the height must grow
    // to nearly two lines or more.
    style.wrapWidth = oneLine.x * 0.6f;
    Vec2 wrapped = canvas.MeasureText("one two three four", style);
    EXPECT_LE(wrapped.x, style.wrapWidth);
    EXPECT_GT(wrapped.y, oneLine.y * 1.8f);
    Ink ink = FindInk(Draw("one two three four", {200, 100}, style));
    EXPECT_LE(ink.maxX - ink.minX, style.wrapWidth + 1);
}

TEST_F(TextRendererTest, OutlineSurroundsTheLetters) {
    TextStyle style;
    style.size = 48;
    style.color = Color(0, 0, 0, 1);  // invisible on black: only the outline shows
    style.outlineWidth = 3;
    style.outlineColor = Color::White();
    Ink ink = FindInk(Draw("O", {200, 100}, style));
    EXPECT_GT(ink.count, 100);
    // Nothing was drawn since Draw, so this reads the same frame again.
    Image frame = backend.ReadPixels();
    EXPECT_LT(frame.At(200, 100).r, 64);  // the hole of the O stays dark
}

TEST_F(TextRendererTest, MissingFontIsLoggedAndDrawsNothing) {
    // Has to exist before the draw, which is when the missing font is expected to be logged.
    LogCapture log;
    TextStyle style;
    style.font = "Fonts/NoSuchFont";
    EXPECT_EQ(FindInk(Draw("Hello", {200, 100}, style)).count, 0);
    EXPECT_TRUE(log.Contains("NoSuchFont.ttf: expected a TrueType font file"));
}
