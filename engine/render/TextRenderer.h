#pragma once
// Draws text for a Canvas2D: lays the lines out in pixels of the size the text appears on the target
// (so it is crisp under any transform), renders each line once through the glyph-run cache and draws it
// as a tinted textured quad. Laid-out blocks are kept, keyed by text, font, pixel size, wrap width and
// line spacing, so a text that does not change is not laid out again; blocks unused for a few frames
// are dropped once there are many.
#include <string>
#include <string_view>
#include <unordered_map>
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
    void EndFrame();
    const GlyphRunCache& cache() const { return cache_; }
    size_t blocksKept() const { return blocks_.size(); }

  private:
    struct Block {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
        float localPerPixel = 1;
        std::vector<TextLine> lines;
        float lineStep = 0;  // pixels between line tops
        float height = 0;    // pixels
        float width = 0;     // pixels
        long lastUsed = 0;
    };
    struct KeyView {
        std::string_view text, font;
        int pixelSize, wrap;
        float lineSpacing;
    };
    struct Key {
        std::string text, font;
        int pixelSize, wrap;
        float lineSpacing;
        operator KeyView() const { return {text, font, pixelSize, wrap, lineSpacing}; }
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const {
            return a.pixelSize == b.pixelSize && a.wrap == b.wrap && a.lineSpacing == b.lineSpacing &&
                   a.text == b.text && a.font == b.font;
        }
    };
    // The block of the text as drawn at pixelScale, laid out on first use; null when nothing shows.
    const Block* Layout(std::string_view text, const TextStyle& style, float pixelScale);

    GlyphRunCache cache_;
    std::unordered_map<Key, Block, KeyHash, KeyEqual> blocks_;
    long frame_ = 0;
};

}  // namespace engine
