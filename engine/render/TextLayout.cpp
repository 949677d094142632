/*
 * Splits text at newlines and, when wrapping, feeds each paragraph word by word to a LineWrapper
 * that gathers words until the next would not fit. Every paragraph yields at least one line, even
 * an empty one, so the result is never empty. Widths are pixels measured with the given font.
 */
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

// Byte count of a character, from its first byte: 0xE2 gives 3. Bytes that cannot start a
// character count as 1, so the caller's loop still advances.
size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

class LineWrapper {
  public:
    LineWrapper(TTF_Font* font, int wrapWidth, std::vector<TextLine>& out)
        : font_(font), wrap_(wrapWidth), out_(out) {}

    // Tries the word on the current line, then on a fresh one, then splits it. The last piece
    // stays in current_, so the next word can follow it.
    void AddWord(std::string_view word) {
        std::string candidate = current_.empty() ? std::string(word) : current_ + " " + std::string(word);
        if (TextLayout::Measure(font_, candidate) <= wrap_ || (current_.empty() && word.empty())) {
            current_ = std::move(candidate);
            return;
        }
        if (!current_.empty()) EndLine();
        if (TextLayout::Measure(font_, word) <= wrap_) {
            current_ = std::string(word);
            return;
        }
        // Too long for a line of its own: break between characters.
        for (size_t i = 0; i < word.size();) {
            // Cut to the bytes left, in case the word ends inside a character.
            size_t len = std::min(Utf8Length(static_cast<unsigned char>(word[i])), word.size() - i);
            std::string next = current_ + std::string(word.substr(i, len));
            // An empty line takes a character even if it is wider than the wrap width; otherwise
            // nothing could be placed.
            if (!current_.empty() && TextLayout::Measure(font_, next) > wrap_) {
                EndLine();
                next = std::string(word.substr(i, len));
            }
            current_ = std::move(next);
            i += len;
        }
    }

    // Also stores an empty line. Call it once after the last word, or the text still in current_
    // is lost.
    void EndLine() {
        out_.push_back({current_, TextLayout::Measure(font_, current_)});
        current_.clear();
    }

  private:
    TTF_Font* font_;
    int wrap_;
    std::vector<TextLine>& out_;
    std::string current_;
};

}  // namespace

int TextLayout::Measure(TTF_Font* font, std::string_view text) {
    if (!font || text.empty()) return 0;
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, which a view does not guarantee.
    std::string copy(text);
    return TTF_SizeUTF8(font, copy.c_str(), &w, &h) == 0 ? w : 0;
}

std::vector<TextLine> TextLayout::Lines(TTF_Font* font, std::string_view text, int wrapWidth) {
    std::vector<TextLine> lines;
    size_t start = 0;
    // The <= lets a final newline produce a closing empty line: "a\n" gives "a" and "".
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (wrapWidth <= 0) {
            lines.push_back({std::string(paragraph), Measure(font, paragraph)});
        } else {
            LineWrapper wrapper(font, wrapWidth, lines);
            size_t pos = 0;
            while (pos <= paragraph.size()) {
                size_t space = paragraph.find(' ', pos);
                if (space == std::string_view::npos) space = paragraph.size();
                // Runs of spaces collapse to one and leading spaces vanish when wrapping. The pos
                // == 0 case passes an empty first word, which leaves the line empty.
                if (space > pos || pos == 0) wrapper.AddWord(paragraph.substr(pos, space - pos));
                pos = space + 1;
            }
            wrapper.EndLine();
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
