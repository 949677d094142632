#include "game/Editor/EditorWorldArea.h"

#include "game/Editor/LevelEditor.h"

namespace game {

// The dispatcher also reports a click when a drag ends back over the object it began on; that was a drag.
void EditorWorldArea::OnPointerClick(engine::PointerEventData& event) {
    if (editor && !event.dragging) editor->WorldTap(event.position);
}

// The drag starts where the finger went down, not where it had moved past the threshold, so a piece is
// taken by the point the finger pressed.
void EditorWorldArea::OnBeginDrag(engine::PointerEventData& event) {
    if (!editor) return;
    editor->WorldDragBegin(event.pressPosition);
    editor->WorldDrag(event.position);
}

void EditorWorldArea::OnDrag(engine::PointerEventData& event) {
    if (editor) editor->WorldDrag(event.position);
}

void EditorWorldArea::OnEndDrag(engine::PointerEventData&) {
    if (editor) editor->WorldDragEnd();
}

ENGINE_REGISTER_COMPONENT(EditorWorldArea)

}  // namespace game
