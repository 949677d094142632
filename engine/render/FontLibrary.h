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

    // Null when the font cannot be opened (logged once per font).
    TTF_Font* Get(std::string_view font, int pixelSize);
    // Closes every font (after the asset folder changed).
    void Reset();

  private:
    FontLibrary() = default;
    bool initialised_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> failed_;
};

}  // namespace engine
