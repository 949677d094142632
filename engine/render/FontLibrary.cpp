/*
 * Opens fonts through SDL_ttf on demand and keeps each one under its name and clamped pixel size.
 * Names that failed are remembered as well, so they are neither retried nor logged again until
 * Reset.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/AssetFiles.h"

namespace engine {

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

// Fonts must be closed before TTF_Quit shuts the library down.
FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (initialised_) TTF_Quit();
}

// Pointers handed out by Get dangle after this. Failed names are forgotten too, so they get
// another try.
void FontLibrary::Reset() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    failed_.clear();
}

TTF_Font* FontLibrary::Get(std::string_view font, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    std::pair<std::string, int> key{std::string(font), pixelSize};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // Failures are kept by name without size: once one size fails, other sizes not yet open return
    // null too, while those already open were found above.
    if (failed_.contains(key.first)) return nullptr;
    if (!initialised_) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Fonts: cannot start the font renderer (") + TTF_GetError() + ")");
            failed_.insert(key.first);
            return nullptr;
        }
        initialised_ = true;
    }
    std::string resource(font.empty() ? std::string_view(kDefaultFont) : font);
    if (resource.find('/') == std::string::npos) resource = "Fonts/" + resource;
    std::optional<std::string> file = AssetFiles::Resolve(resource, ".ttf");
    if (!file) {
        Log::Error("Font \"" + resource + "\": expected a resource path inside the assets folder");
        failed_.insert(key.first);
        return nullptr;
    }
    const std::string& path = *file;
    TTF_Font* opened = TTF_OpenFont(path.c_str(), pixelSize);
    if (!opened) {
        Log::Error("Font " + path + ": expected a TrueType font file (" + TTF_GetError() + ")");
        failed_.insert(key.first);
        return nullptr;
    }
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    fonts_[key] = opened;
    return opened;
}

}  // namespace engine
