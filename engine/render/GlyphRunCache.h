#pragma once
// Rendered lines of text kept as textures of one backend, keyed by (font, pixel size, outline, text).
// Runs are white; drawing tints them, so one texture serves every colour. Runs unused for a few
// frames are dropped once the cache holds more than a long list shows, so changing texts (timers, scores) do
// not pile up. A lookup reads its key in place (no key is built to find a run that is there).
#include <string>
#include <string_view>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/render/RenderBackend.h"

namespace engine {

struct GlyphRun {
    TextureId texture = 0;
    int width = 0, height = 0;
};

class GlyphRunCache {
  public:
    explicit GlyphRunCache(RenderBackend& backend) : backend_(backend) {}
    ~GlyphRunCache();
    GlyphRunCache(const GlyphRunCache&) = delete;
    GlyphRunCache& operator=(const GlyphRunCache&) = delete;

    // outline > 0: the run of the text's outline of that many pixels, grown by it on every side.
    // Null for empty text or when the font cannot render it.
    const GlyphRun* Get(TTF_Font* font, std::string_view fontName, int pixelSize, int outline,
                        std::string_view text);
    void EndFrame();
    size_t size() const { return runs_.size(); }

  private:
    struct KeyView {
        std::string_view font;
        int pixelSize, outline;
        std::string_view text;
    };
    struct Key {
        std::string font;
        int pixelSize, outline;
        std::string text;
        operator KeyView() const { return {font, pixelSize, outline, text}; }
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const {
            return a.pixelSize == b.pixelSize && a.outline == b.outline && a.text == b.text &&
                   a.font == b.font;
        }
    };
    struct Entry {
        GlyphRun run;
        long lastUsed = 0;
    };
    RenderBackend& backend_;
    std::unordered_map<Key, Entry, KeyHash, KeyEqual> runs_;
    long frame_ = 0;
};

}  // namespace engine
