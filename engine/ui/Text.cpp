#include "engine/ui/Text.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

void Text::Draw(UiDrawList& list, const UiDrawCommand& base, const Rect& rect, float alpha) const {
    Color color = DrawColor(alpha);
    if (text_.empty() || color.a <= 0) return;
    Color outline = outlineColor_;
    outline.a *= color.a;
    // Assigned field by field into the list's kept run, whose strings keep their room.
    UiTextRun& run = list.Add<UiTextRun>(base);
    run.text = text_;
    run.font = font_;
    run.size = fontSize_;
    run.rect = rect;
    run.alignment = alignment_;
    run.wrap = wrap_;
    run.lineSpacing = lineSpacing_;
    run.color = color;
    run.outlineWidth = outline_ ? outlineWidth_ : 0.f;
    run.outlineColor = outline;
}

ENGINE_REGISTER_COMPONENT(Text)

}  // namespace engine
