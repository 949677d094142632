#include "game/Editor/EditorPaletteButton.h"

#include "game/Editor/LevelEditor.h"

namespace game {

void EditorPaletteButton::OnPointerClick(engine::PointerEventData&) {
    if (!editor) return;
    if (kind.empty())
        editor->ShowPage(page);
    else
        editor->PlacePiece(kind);
}

void EditorPaletteButton::OnDrag(engine::PointerEventData&) {}

void EditorPaletteButton::OnEndDrag(engine::PointerEventData& event) {
    if (editor && !kind.empty()) editor->DropPiece(kind, event.position);
}

ENGINE_REGISTER_COMPONENT(EditorPaletteButton)

}  // namespace game
