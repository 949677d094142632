/*
 * Draws and measures text from laid-out blocks that are built on first use and then looked up
 * again. Draw and Measure both go through Layout, which finds or builds the block for a key and
 * hands back a pointer into blocks_. EndFrame belongs after a frame's drawing: it advances frame_,
 * the clock that lastUsed is compared with, and may erase blocks, so no block pointer may be held
 * across it.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas2D.h"

namespace engine {

namespace {

constexpr size_t kKeepAtLeast = 256;
// A block last used in frame 10 goes at the EndFrame that raises frame_ to 14, since 14 - 10 > 3.
constexpr long kIdleFrames = 3;

}  // namespace

// Takes a KeyView, so a lookup builds no strings; a stored Key converts to the same view and so
// hashes alike. A field added to the key belongs here and in KeyEqual.
size_t TextRenderer::KeyHash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    h ^= std::hash<std::string_view>{}(k.font) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= (static_cast<size_t>(k.pixelSize) << 20) ^ static_cast<size_t>(k.wrap) ^
         (static_cast<size_t>(std::hash<float>{}(k.lineSpacing)) << 7);
    return h;
}

const TextRenderer::Block* TextRenderer::Layout(std::string_view text, const TextStyle& style,
                                                float pixelScale) {
    if (text.empty() || style.size <= 0 || pixelScale <= 0) return nullptr;
    // Size 32 at scale 2 gives 64 pixels and 0.5 local units per pixel.
    int pixelSize = std::clamp(static_cast<int>(std::lround(style.size * pixelScale)), 1, 1024);
    // The font is opened at a whole pixel size; this keeps the drawn size exactly the one asked for.
    float localPerPixel = style.size / static_cast<float>(pixelSize);
    // Wrapping is measured in font pixels: a wrap width of 100 at 0.5 units per pixel becomes 200.
    int wrap = style.wrapWidth > 0 ? static_cast<int>(style.wrapWidth / localPerPixel) : 0;
    KeyView key{text, style.font, pixelSize, wrap, style.lineSpacing};
    auto it = blocks_.find(key);
    if (it == blocks_.end()) {
        Block block;
        block.pixelSize = pixelSize;
        block.font = FontLibrary::Shared().Get(style.font, pixelSize);
        // Nothing is stored on failure, so the next call asks for the font again.
        if (!block.font) return nullptr;
        block.lines = TextLayout::Lines(block.font, text, wrap);
        block.lineStep = static_cast<float>(TTF_FontLineSkip(block.font)) * style.lineSpacing;
        // The last line adds the font's height instead of a step: three lines with step 40 and
        // height 38 make 2 * 40 + 38 = 118.
        block.height = block.lineStep * static_cast<float>(block.lines.size() - 1) +
                       static_cast<float>(TTF_FontHeight(block.font));
        for (const TextLine& line : block.lines)
            block.width = std::max(block.width, static_cast<float>(line.width));
        it = blocks_
                 .emplace(Key{std::string(text), style.font, pixelSize, wrap, style.lineSpacing},
                          std::move(block))
                 .first;
    }
    // The same block serves any size that rounds to its pixel size.
    it->second.localPerPixel = localPerPixel;
    it->second.lastUsed = frame_;
    return &it->second;
}

void TextRenderer::EndFrame() {
    cache_.EndFrame();
    ++frame_;
    if (blocks_.size() <= kKeepAtLeast) return;
    std::erase_if(blocks_, [&](const auto& entry) { return frame_ - entry.second.lastUsed > kIdleFrames; });
}

Vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style, float pixelScale) {
    const Block* block = Layout(text, style, pixelScale);
    if (!block) return {};
    return Vec2{block->width, block->height} * block->localPerPixel;
}

void TextRenderer::Draw(Canvas2D& canvas, std::string_view text, Vec2 anchor, const TextStyle& style) {
    if (style.color.a <= 0 && (style.outlineWidth <= 0 || style.outlineColor.a <= 0)) return;
    const Block* found = Layout(text, style, canvas.PixelScale());
    if (!found) return;
    const Block& block = *found;
    const float k = block.localPerPixel;
    // Local y points up here, so raising top moves the block up and later lines subtract their
    // step.
    float top = anchor.y;
    if (style.vertical == TextVerticalAlign::Middle) top += block.height * k * 0.5f;
    if (style.vertical == TextVerticalAlign::Bottom) top += block.height * k;
    int outline = style.outlineWidth > 0 && style.outlineColor.a > 0
                      ? std::max(1, static_cast<int>(std::lround(style.outlineWidth / k)))
                      : 0;

    for (size_t i = 0; i < block.lines.size(); ++i) {
        const TextLine& line = block.lines[i];
        // An empty line draws nothing but still counts in i, which leaves its gap.
        if (line.text.empty()) continue;
        float lineTop = top - block.lineStep * static_cast<float>(i) * k;
        float left = anchor.x;
        if (style.align == TextAlign::Center) left -= line.width * k * 0.5f;
        if (style.align == TextAlign::Right) left -= line.width * k;
        if (outline > 0) {
            if (const GlyphRun* run =
                    cache_.Get(block.font, style.font, block.pixelSize, outline, line.text)) {
                // Shifted left and up by the outline's width, so the glyphs inside it line up with
                // the fill drawn over it next.
                float o = outline * k;
                canvas.DrawImage(run->texture,
                                 {left - o, lineTop + o - run->height * k, run->width * k, run->height * k},
                                 style.outlineColor);
            }
        }
        if (style.color.a <= 0) continue;
        if (const GlyphRun* run = cache_.Get(block.font, style.font, block.pixelSize, 0, line.text)) {
            canvas.DrawImage(run->texture, {left, lineTop - run->height * k, run->width * k, run->height * k},
                             style.color);
        }
    }
}

}  // namespace engine
