#pragma once
// What the player's finger does to a level in the editor, in world units: a tap selects the piece under
// it, a drag moves it (one undo step for the whole drag), a drag from the palette places a new piece, a drag
// on the selection's handles turns or scales it, a drag from a piece that takes a partner to another piece
// links them. The screen turns pointer events into these calls; tests call them directly or through the
// screen.
#include <string_view>

#include "game/Editor/EditHistory.h"
#include "game/Editor/EditorActions.h"

namespace game {

enum class EditorHandle { None, Rotate, Scale };

class EditorSession {
  public:
    // How far from a piece's edge the finger may land and still take it, and where handles stand.
    static constexpr float TouchSlop = 0.15f;
    static constexpr float HandleRadius = 0.3f;
    static constexpr float HandleGap = 0.45f;

    explicit EditorSession(EditorLevel level);

    const EditorLevel& level() const { return history_.Current(); }
    // The level as the finger shows it: the drag's own copy while a drag goes on, else the level.
    const EditorLevel& shown() const { return dragging_ ? during_ : level(); }
    EditHistory& history() { return history_; }
    EditorGrid& grid() { return grid_; }
    int selected() const { return selected_; }

    // The half size of a piece as the editor frames it (blocks by their size, templates by the palette).
    static engine::Vec2 HalfExtent(const EditorPiece& piece);
    // The topmost piece whose frame holds the point (the last placed is on top), or 0.
    int PieceAt(engine::Vec2 world) const;
    // The handles of the selected piece as shown; None when nothing is selected or the piece has none of
    // that kind.
    engine::Vec2 HandlePosition(EditorHandle handle) const;
    EditorHandle HandleAt(engine::Vec2 world) const;

    void Tap(engine::Vec2 world);
    // A drag starting on a handle turns or scales the selection; on a piece it moves the piece; elsewhere it
    // does nothing. Snapping to the grid applies to moves.
    void BeginDrag(engine::Vec2 world);
    void DragTo(engine::Vec2 world);
    void EndDrag();
    bool Dragging() const { return dragging_; }

    // A piece dropped from the palette at a point; it becomes the selection. 0 when it cannot be placed.
    int PlaceFromPalette(std::string_view kind, engine::Vec2 world);
    bool DeleteSelected();
    // Links the selection to the piece at the point (a switch to its target, a rope to what it holds).
    bool LinkSelectedTo(engine::Vec2 world);
    bool SetTheme(const std::string& theme);
    bool Undo();
    bool Redo();
    // Starts over on another level (opened, loaded, imported), with nothing to undo.
    void Open(EditorLevel level);

  private:
    bool Apply(const char* action, const auto& change);
    void KeepSelectionValid();

    EditHistory history_;
    EditorGrid grid_;
    int selected_ = 0;
    // The drag in progress: its kind, the level before it, and where the finger took the piece.
    bool dragging_ = false;
    EditorHandle dragHandle_ = EditorHandle::None;
    EditorLevel beforeDrag_;
    EditorLevel during_;
    engine::Vec2 grabOffset_;
};

}  // namespace game
