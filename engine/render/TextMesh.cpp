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
    ApplyPlacement(canvas);
    // One style kept for every text mesh's drawing, so its font name keeps its room.
    thread_local TextStyle drawn;
    drawn.font = font;
    drawn.size = size;
    drawn.color = color;
    drawn.align = align;
    drawn.vertical = vertical;
    drawn.wrapWidth = wrapWidth;
    drawn.lineSpacing = lineSpacing;
    drawn.outlineWidth = outlineWidth;
    drawn.outlineColor = outlineColor;
    canvas.DrawText(text, {0, 0}, drawn);
}

}  // namespace engine
