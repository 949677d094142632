/*
 * Holds the text and its style as plain fields that Describe exposes by name and style() gathers
 * into a TextStyle for drawing. A new style setting has to be added in all three places: field,
 * Describe and style().
 */
#pragma once
// Text placed in the world at its object, `size` world units tall (the font's em), aligned about the
// object's origin.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextStyle.h"

namespace engine {

class TextMesh final : public Renderer {
  public:
    std::string text;
    std::string font = FontLibrary::kDefaultFont;
    // World units, hence far smaller than TextStyle's default of 32.
    float size = 0.5f;
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    TextVerticalAlign vertical = TextVerticalAlign::Middle;
    // World units too; zero or less leaves lines unwrapped.
    float wrapWidth = 0;
    float lineSpacing = 1;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    TextStyle style() const;
    void Render(Canvas2D& canvas) override;

    template <class F>
    static void Describe(F& f) {
        // Adds the fields shared by renderers before the text's own.
        Renderer::Describe(f);
        f.Field("text", &TextMesh::text);
        f.Field("font", &TextMesh::font);
        f.Field("size", &TextMesh::size);
        f.Field("color", &TextMesh::color);
        f.Field("align", &TextMesh::align);
        f.Field("vertical", &TextMesh::vertical);
        f.Field("wrapWidth", &TextMesh::wrapWidth);
        f.Field("lineSpacing", &TextMesh::lineSpacing);
        f.Field("outlineWidth", &TextMesh::outlineWidth);
        f.Field("outlineColor", &TextMesh::outlineColor);
    }
};

}  // namespace engine
