#include "engine/render/FontLibrary.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : root_(RAGFLING_DEFAULT_ASSETS) {}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (initialised_) TTF_Quit();
}

void FontLibrary::SetAssetRoot(std::string root) {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    failed_.clear();
    root_ = std::move(root);
}

std::string FontLibrary::FilePath(std::string_view font) const {
    std::string path(font.empty() ? std::string_view(kDefaultFont) : font);
    if (path.find('/') == std::string::npos) path = "Fonts/" + path;
    if (!path.ends_with(".ttf")) path += ".ttf";
    return root_ + "/" + path;
}

TTF_Font* FontLibrary::Get(std::string_view font, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    std::pair<std::string, int> key{std::string(font), pixelSize};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (failed_.contains(key.first)) return nullptr;
    if (!initialised_) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Fonts: cannot start the font renderer (") + TTF_GetError() + ")");
            failed_.insert(key.first);
            return nullptr;
        }
        initialised_ = true;
    }
    std::string path = FilePath(font);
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
