#include "game/Editor/EditorPaletteButton.h"

#include "game/Editor/LevelEditor.h"

namespace game {

void EditorPaletteButton::OnPointerClick(engine::PointerEventData& event) {
    // A drag let go over the button it started on is no tap.
    if (!editor || event.dragging) return;
    if (kind.empty())
        editor->ShowPage(page);
    else
        editor->PlacePiece(kind);
}

void EditorPaletteButton::OnDrag(engine::PointerEventData& event) {
    if (editor && !kind.empty()) editor->HoverPiece(kind, event.position);
}

void EditorPaletteButton::OnEndDrag(engine::PointerEventData& event) {
    if (editor && !kind.empty()) editor->DropPiece(kind, event.position);
}

ENGINE_REGISTER_COMPONENT(EditorPaletteButton)

}  // namespace game
