/*
 * Draws the component's text through the canvas, with its fields copied into a TextStyle on each
 * call.
 */
#include "engine/render/TextMesh.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TextMesh)

TextStyle TextMesh::style() const {
    TextStyle s;
    s.font = font;
    s.size = size;
    s.color = color;
    s.align = align;
    s.vertical = vertical;
    s.wrapWidth = wrapWidth;
    s.lineSpacing = lineSpacing;
    s.outlineWidth = outlineWidth;
    s.outlineColor = outlineColor;
    return s;
}

void TextMesh::Render(Canvas2D& canvas) {
    if (text.empty()) return;
    // Must precede DrawText, whose {0, 0} anchor is the object's origin.
    ApplyPlacement(canvas);
    canvas.DrawText(text, {0, 0}, style());
}

}  // namespace engine
