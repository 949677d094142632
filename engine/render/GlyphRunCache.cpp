/*
 * Renders a line of text into a white texture when it is first asked for, then hands back the same
 * run while it stays cached. Get stamps each run it returns with the current frame number.
 * EndFrame advances that number and drops stale runs, so it belongs after the frame's drawing.
 */
#include "engine/render/GlyphRunCache.h"

#include <cstring>

#include "engine/render/Image.h"

namespace engine {
namespace {

// Enough for every run a long list shows while it scrolls through (its numbers, outlined and not).
constexpr size_t kKeepAtLeast = 512;
// A run last used in frame 10 has age 3 at the end of frame 12 and stays; at the end of frame 13
// its age is 4 and it can go.
constexpr long kIdleFrames = 3;

bool Render(TTF_Font* font, int outline, const std::string& text, Image& out) {
    TTF_SetFontOutline(font, outline);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    // The outline is a setting of the font itself, so it is reset before the failure check.
    TTF_SetFontOutline(font, 0);
    if (!rendered) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return false;
    out = Image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because a surface's pitch can exceed width * 4.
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

size_t GlyphRunCache::KeyHash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    h ^= std::hash<std::string_view>{}(k.font) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= static_cast<size_t>(k.pixelSize) * 0x100000001b3ull + static_cast<size_t>(k.outline);
    return h;
}

const GlyphRun* GlyphRunCache::Get(TTF_Font* font, std::string_view fontName, int pixelSize, int outline,
                                   std::string_view text) {
    if (!font || text.empty()) return nullptr;
    auto it = runs_.find(KeyView{fontName, pixelSize, outline, text});
    if (it == runs_.end()) {
        Key key{std::string(fontName), pixelSize, outline, std::string(text)};
        Image image;
        // A failure is not stored, so the next Get tries again.
        if (!Render(font, outline, key.text, image)) return nullptr;
        Entry entry{{backend_.CreateTexture(image), image.width(), image.height()}, frame_};
        it = runs_.emplace(std::move(key), entry).first;
    }
    it->second.lastUsed = frame_;
    // The pointer survives later insertions, as unordered_map does not move its elements, but not
    // the run's removal in EndFrame.
    return &it->second.run;
}

void GlyphRunCache::EndFrame() {
    ++frame_;
    if (runs_.size() <= kKeepAtLeast) return;
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (frame_ - it->second.lastUsed > kIdleFrames) {
            backend_.DestroyTexture(it->second.run.texture);
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
