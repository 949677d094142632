#pragma once
// Rendered lines of text kept as textures of one backend, keyed by (font, pixel size, outline, text).
// Runs are white; drawing tints them, so one texture serves every colour. Runs unused for a few
// frames are dropped once the cache grows, so changing texts (timers, scores) do not pile up.
#include <string>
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
    const GlyphRun* Get(TTF_Font* font, const std::string& fontName, int pixelSize, int outline,
                        const std::string& text);
    void EndFrame();
    size_t size() const { return runs_.size(); }

  private:
    struct Entry {
        GlyphRun run;
        long lastUsed = 0;
    };
    RenderBackend& backend_;
    std::unordered_map<std::string, Entry> runs_;
    long frame_ = 0;
};

}  // namespace engine
