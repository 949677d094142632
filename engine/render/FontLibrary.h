#pragma once
// TrueType fonts by resource path and pixel size, opened once and kept. "Fonts/DejaVuSans" is the file
// <assets>/Fonts/DejaVuSans.ttf; a bare name such as "DejaVuSans" is looked up in Fonts/.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <SDL_ttf.h>

namespace engine {

class FontLibrary {
  public:
    static constexpr const char* kDefaultFont = "Fonts/DejaVuSans";

    static FontLibrary& Shared();
    ~FontLibrary();

    void SetAssetRoot(std::string root);
    const std::string& assetRoot() const { return root_; }
    // Null when the font cannot be opened (logged once per font).
    TTF_Font* Get(std::string_view font, int pixelSize);
    std::string FilePath(std::string_view font) const;

  private:
    FontLibrary();
    std::string root_;
    bool initialised_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> failed_;
};

}  // namespace engine
