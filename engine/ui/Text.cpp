/*
 * Turns a text element into one text run on the draw list, or into nothing when the text is empty
 * or fully transparent.
 */
#include "engine/ui/Text.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

void Text::Draw(UiDrawList& list, const UiDrawCommand& base, const Rect& rect, float alpha) const {
    Color color = DrawColor(alpha);
    if (text_.empty() || color.a <= 0) return;
    Color outline = outlineColor_;
    // The outline fades with the text: alpha 0.5 on both gives 0.25.
    outline.a *= color.a;
    UiDrawCommand command = base;
    command.shape = UiTextRun{text_,        font_,      fontSize_,
                              rect,         alignment_, wrap_,
                              lineSpacing_, color,      outline_ ? outlineWidth_ : 0.f,
                              outline};
    list.Add(std::move(command));
}

ENGINE_REGISTER_COMPONENT(Text)

}  // namespace engine
