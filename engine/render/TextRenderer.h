#pragma once
// Draws text for a Canvas2D: lays the lines out in pixels of the size the text appears on the target
// (so it is crisp under any transform), renders each line once through the glyph-run cache and draws it
// as a tinted textured quad.
#include <string_view>
#include <vector>

#include "engine/render/GlyphRunCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextStyle.h"

namespace engine {

class Canvas2D;

class TextRenderer {
  public:
    explicit TextRenderer(RenderBackend& backend) : cache_(backend) {}

    void Draw(Canvas2D& canvas, std::string_view text, Vec2 anchor, const TextStyle& style);
    Vec2 Measure(std::string_view text, const TextStyle& style, float pixelScale);
    void EndFrame() { cache_.EndFrame(); }
    const GlyphRunCache& cache() const { return cache_; }

  private:
    struct Block {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
        float localPerPixel = 1;
        std::vector<TextLine> lines;
        float lineStep = 0;  // pixels between line tops
        float height = 0;    // pixels
        float width = 0;     // pixels
    };
    bool Layout(std::string_view text, const TextStyle& style, float pixelScale, Block& block);

    GlyphRunCache cache_;
};

}  // namespace engine
