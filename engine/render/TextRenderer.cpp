/*
 * Lays text out in whole font pixels and scales the result back to local units. Draw and Measure
 * share Layout, so a measured block matches the drawn one at the same pixel scale. Draw then walks
 * the lines downwards from the block's top, fetching each line's image from the cache, outline
 * before fill.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas2D.h"

namespace engine {

bool TextRenderer::Layout(std::string_view text, const TextStyle& style, float pixelScale, Block& block) {
    if (text.empty() || style.size <= 0 || pixelScale <= 0) return false;
    block.pixelSize = std::clamp(static_cast<int>(std::lround(style.size * pixelScale)), 1, 1024);
    block.font = FontLibrary::Shared().Get(style.font, block.pixelSize);
    // Size 0.503 at 100 pixels per unit opens a 50 pixel font, and each font pixel then covers
    // 0.01006 units.
    if (!block.font) return false;
    // The font is opened at a whole pixel size; this keeps the drawn size exactly the one asked for.
    block.localPerPixel = style.size / static_cast<float>(block.pixelSize);
    int wrap = style.wrapWidth > 0 ? static_cast<int>(style.wrapWidth / block.localPerPixel) : 0;
    block.lines = TextLayout::Lines(block.font, text, wrap);
    block.lineStep = static_cast<float>(TTF_FontLineSkip(block.font)) * style.lineSpacing;
    // Lines returns at least one line, so size() - 1 cannot wrap around. Three lines with step 20
    // and font height 24 make 2 * 20 + 24 = 64.
    block.height = block.lineStep * static_cast<float>(block.lines.size() - 1) +
                   static_cast<float>(TTF_FontHeight(block.font));
    block.width = 0;
    for (const TextLine& line : block.lines)
        block.width = std::max(block.width, static_cast<float>(line.width));
    return true;
}

Vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style, float pixelScale) {
    Block block;
    if (!Layout(text, style, pixelScale, block)) return {};
    return Vec2{block.width, block.height} * block.localPerPixel;
}

void TextRenderer::Draw(Canvas2D& canvas, std::string_view text, Vec2 anchor, const TextStyle& style) {
    if (style.color.a <= 0 && (style.outlineWidth <= 0 || style.outlineColor.a <= 0)) return;
    Block block;
    if (!Layout(text, style, canvas.PixelScale(), block)) return;
    const float k = block.localPerPixel;
    // Y points up here, so raising top moves the block up: for a height of 64 pixels at k = 0.01,
    // Middle adds 0.32 and Bottom 0.64.
    float top = anchor.y;
    if (style.vertical == TextVerticalAlign::Middle) top += block.height * k * 0.5f;
    if (style.vertical == TextVerticalAlign::Bottom) top += block.height * k;
    // A visible outline is at least one pixel wide, however small the text.
    int outline = style.outlineWidth > 0 && style.outlineColor.a > 0
                      ? std::max(1, static_cast<int>(std::lround(style.outlineWidth / k)))
                      : 0;

    for (size_t i = 0; i < block.lines.size(); ++i) {
        const TextLine& line = block.lines[i];
        // Skipped lines still take up their step, because lineTop depends on the index.
        if (line.text.empty()) continue;
        float lineTop = top - block.lineStep * static_cast<float>(i) * k;
        float left = anchor.x;
        if (style.align == TextAlign::Center) left -= line.width * k * 0.5f;
        if (style.align == TextAlign::Right) left -= line.width * k;
        if (outline > 0) {
            if (const GlyphRun* run =
                    cache_.Get(block.font, style.font, block.pixelSize, outline, line.text)) {
                // The outlined image is shifted left and up by the outline width, so its glyphs
                // sit under the fill's.
                float o = outline * k;
                canvas.DrawImage(run->texture,
                                 {left - o, lineTop + o - run->height * k, run->width * k, run->height * k},
                                 style.outlineColor);
            }
        }
        // Checked after the outline, so text with a transparent fill still shows its outline.
        if (style.color.a <= 0) continue;
        if (const GlyphRun* run = cache_.Get(block.font, style.font, block.pixelSize, 0, line.text)) {
            // The rectangle starts at its lower edge, hence the height taken off lineTop.
            canvas.DrawImage(run->texture, {left, lineTop - run->height * k, run->width * k, run->height * k},
                             style.color);
        }
    }
}

}  // namespace engine
