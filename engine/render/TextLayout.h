#pragma once
// Breaks text into lines for drawing: at newlines, and between words when a wrap width is given.
#include <string>
#include <string_view>
#include <vector>

#include <SDL_ttf.h>

namespace engine {

struct TextLine {
    std::string text;
    int width = 0;  // pixels
};

class TextLayout {
  public:
    static int Measure(TTF_Font* font, std::string_view text);
    // wrapWidth <= 0: no wrapping. A word wider than the wrap width is broken between characters.
    static std::vector<TextLine> Lines(TTF_Font* font, std::string_view text, int wrapWidth);
};

}  // namespace engine
