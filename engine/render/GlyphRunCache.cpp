/*
 * Renders lines of text with SDL_ttf, uploads them as textures and reuses them while they stay in
 * use. Get stamps a run with the current frame number, and EndFrame advances that number and
 * evicts stale runs.
 */
#include "engine/render/GlyphRunCache.h"

#include <cstring>

#include "engine/render/Image.h"

namespace engine {
namespace {

constexpr size_t kKeepAtLeast = 256;
constexpr long kIdleFrames = 3;

bool Render(TTF_Font* font, int outline, const std::string& text, Image& out) {
    TTF_SetFontOutline(font, outline);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    // The outline is a setting of the font object itself, so it is put back for the next user of
    // the font.
    TTF_SetFontOutline(font, 0);
    if (!rendered) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return false;
    out = Image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than its width times four.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(out.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace

GlyphRunCache::~GlyphRunCache() {
    for (auto& [key, entry] : runs_) backend_.DestroyTexture(entry.run.texture);
}

const GlyphRun* GlyphRunCache::Get(TTF_Font* font, const std::string& fontName, int pixelSize, int outline,
                                   const std::string& text) {
    if (!font || text.empty()) return nullptr;
    // The separators keep fields apart: without them, font "A1" at size 2 and font "A" at size 12
    // would start alike.
    std::string key =
        fontName + '\x1f' + std::to_string(pixelSize) + '\x1f' + std::to_string(outline) + '\x1f' + text;
    auto it = runs_.find(key);
    if (it == runs_.end()) {
        Image image;
        // A failed render is not cached, so the next call tries again.
        if (!Render(font, outline, text, image)) return nullptr;
        Entry entry{{backend_.CreateTexture(image), image.width(), image.height()}, frame_};
        it = runs_.emplace(std::move(key), entry).first;
    }
    it->second.lastUsed = frame_;
    // The pointer survives later insertions, as unordered_map does not move its elements, but not
    // the run's eviction in EndFrame.
    return &it->second.run;
}

void GlyphRunCache::EndFrame() {
    ++frame_;
    if (runs_.size() <= kKeepAtLeast) return;
    for (auto it = runs_.begin(); it != runs_.end();) {
        // A run last used in frame 10 goes when frame_ reaches 14, provided the cache holds more
        // than 256 runs.
        if (frame_ - it->second.lastUsed > kIdleFrames) {
            backend_.DestroyTexture(it->second.run.texture);
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
