/*
 * Holds the settings of a text element as plain fields. The setters only store; Draw, which is
 * const, reads the fields afresh on each call, so a change shows in the next command drawn and
 * nothing has to be rebuilt. Describe binds the same fields by name, after those of Graphic.
 */
#pragma once
// A text in the interface, laid into its rectangle: font (resource path of a bundled TrueType font),
// size in canvas units, alignment, word wrap, line spacing and an optional outline.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
  public:
    static constexpr const char* kDefaultFont = "Fonts/DejaVuSans";

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool wrap() const { return wrap_; }
    void SetWrap(bool on) { wrap_ = on; }
    bool outline() const { return outline_; }
    void SetOutline(bool on) { outline_ = on; }
    Color outlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color c) { outlineColor_ = c; }

    void Draw(UiDrawList& list, const UiDrawCommand& base, const Rect& rect, float alpha) const override;

    // The strings are the names the fields are known by, so renaming one affects whatever refers
    // to it by name.
    template <class F>
    static void Describe(F& f) {
        Graphic::Describe(f);
        f.Field("text", &Text::text_);
        f.Field("font", &Text::font_);
        f.Field("fontSize", &Text::fontSize_);
        f.Field("alignment", &Text::alignment_);
        f.Field("wrap", &Text::wrap_);
        // Line spacing and outline width have no setter in this class; Describe is what exposes
        // them.
        f.Field("lineSpacing", &Text::lineSpacing_);
        f.Field("outline", &Text::outline_);
        f.Field("outlineColor", &Text::outlineColor_);
        f.Field("outlineWidth", &Text::outlineWidth_);
    }

  private:
    std::string text_;
    std::string font_ = kDefaultFont;
    float fontSize_ = 40;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    bool outline_ = false;
    Color outlineColor_ = Color::Black();
    // Used only while outline_ is on; otherwise Draw passes width 0, which the text run takes as
    // no outline.
    float outlineWidth_ = 3;
};

}  // namespace engine
