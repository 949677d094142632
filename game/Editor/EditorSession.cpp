/*
 * Turns points in world units into selection and edits of one level. The committed level lives in
 * the history; a drag works on a copy that shown() gives out and EndDrag records. Other edits go
 * through Apply, which changes a copy and records it only if the change succeeded. The selection
 * is a uid, with 0 for none, and is checked again after edits, undo and redo, since its piece may
 * be gone.
 */
#include "game/Editor/EditorSession.h"

#include <algorithm>
#include <cmath>

#include "game/Editor/EditorPalette.h"

namespace game {

namespace {

// 180 divided by pi: radians times this are degrees, and degrees divided by it are radians.
constexpr float DegreesPerRadian = 57.2957795f;

// Turns from the x axis towards the y axis for positive degrees: {1, 0} by 90 becomes {0, 1}.
engine::Vec2 Rotated(engine::Vec2 v, float degrees) {
    const float r = degrees / DegreesPerRadian;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The point in the piece's own frame: its centre at the origin, unturned.
engine::Vec2 ToLocal(const EditorPiece& piece, engine::Vec2 world) {
    // Shifting comes before turning back, because a piece turns about its own centre. In this
    // frame a turned piece is an upright box, and a hit test is two comparisons.
    return Rotated(world - piece.position, -piece.rotation);
}

}  // namespace

EditorSession::EditorSession(EditorLevel level) : history_(std::move(level)) {}

// A kind the palette does not know gets a one by one frame. Blocks go by their size and ignore
// scale. Templates multiply the palette's extent, so spikes at scale 2 give {2, 0.6}; fabs keeps
// the half size positive when a scale is negative.
engine::Vec2 EditorSession::HalfExtent(const EditorPiece& piece) {
    const PaletteEntry* entry = EditorPalette::Find(piece.kind);
    if (!entry) return {0.5f, 0.5f};
    if (entry->form == PieceForm::Block) return piece.size * 0.5f;
    return {entry->extent.x * std::fabs(piece.scale.x), entry->extent.y * std::fabs(piece.scale.y)};
}

int EditorSession::PieceAt(engine::Vec2 world) const {
    const auto& pieces = level().pieces;
    // The floor lies under everything, so it is taken last whatever its place in the list.
    int floor = 0;
    // Later pieces lie on top, so the search runs from the back and the first hit that is not
    // floor wins.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        const engine::Vec2 local = ToLocal(*it, world), half = HalfExtent(*it);
        if (std::fabs(local.x) > half.x + TouchSlop || std::fabs(local.y) > half.y + TouchSlop) continue;
        if (it->kind != EditorPalette::FloorKind) return it->uid;
        floor = it->uid;
    }
    return floor;
}

// Of the piece as shown, so the handles go with it while it is dragged.
engine::Vec2 EditorSession::HandlePosition(EditorHandle handle) const {
    // Uses the piece as shown, so the handles go with it while it is dragged.
    const EditorPiece* piece = shown().Find(selected_);
    if (!piece) return {};
    const engine::Vec2 half = HalfExtent(*piece);
    // Worked out in the piece's own frame and turned with it afterwards: the turn handle stands
    // beyond the middle of the +y side, the scale handle beyond the corner at +x and -y.
    const engine::Vec2 local = handle == EditorHandle::Rotate
                                   ? engine::Vec2{0, half.y + HandleGap}
                                   : engine::Vec2{half.x + HandleGap, -half.y - HandleGap};
    return piece->position + Rotated(local, piece->rotation);
}

EditorHandle EditorSession::HandleAt(engine::Vec2 world) const {
    const EditorPiece* piece = shown().Find(selected_);
    if (!piece) return EditorHandle::None;
    const PaletteEntry* entry = EditorPalette::Find(piece->kind);
    // The stickman gets neither handle, as its entry is not scalable either; the floor is a block
    // and still resizes.
    const bool turns = piece->kind != EditorPalette::StickmanKind && piece->kind != EditorPalette::FloorKind;
    const bool scales = entry && (entry->scalable || entry->form == PieceForm::Block);
    if (turns && engine::Vec2::Distance(world, HandlePosition(EditorHandle::Rotate)) <= HandleRadius)
        return EditorHandle::Rotate;
    if (scales && engine::Vec2::Distance(world, HandlePosition(EditorHandle::Scale)) <= HandleRadius)
        return EditorHandle::Scale;
    return EditorHandle::None;
}

void EditorSession::Tap(engine::Vec2 world) {
    selected_ = PieceAt(world);
}

void EditorSession::BeginDrag(engine::Vec2 world) {
    // Handles are tried before pieces: they stand outside the frame, where another piece may lie
    // beneath them.
    dragHandle_ = HandleAt(world);
    if (dragHandle_ == EditorHandle::None) {
        selected_ = PieceAt(world);
        // Starting on empty ground clears the selection and leaves dragging_ false, so DragTo and
        // EndDrag do nothing.
        if (!selected_) return;
    }
    dragging_ = true;
    beforeDrag_ = level();
    during_ = level();
    // Keeps the grabbed spot under the finger. A piece at {2, 1} taken at {2.3, 1.1} gives {-0.3,
    // -0.1}, so a finger at {3.3, 1.1} puts it at {3, 1} before snapping.
    grabOffset_ = during_.Find(selected_)->position - world;
}

void EditorSession::DragTo(engine::Vec2 world) {
    if (!dragging_) return;
    const EditorPiece* start = beforeDrag_.Find(selected_);
    // Each step starts again from the level before the drag. Applied to the last step's result,
    // scale factors would multiply up and snapping would lose small movements.
    during_ = beforeDrag_;
    if (dragHandle_ == EditorHandle::Rotate) {
        const engine::Vec2 from = start->position;
        // The turn handle stands on the +y side, where atan2 gives 90, so taking off 90 makes that
        // direction no turn.
        const float degrees = std::atan2(world.y - from.y, world.x - from.x) * DegreesPerRadian - 90;
        // A turn snaps to 15 degrees with the grid on, so shelves come out level and slopes even.
        const float step = grid_.on ? 15.0f : 0.0f;
        // With the grid on, 52 degrees is 3.47 steps, rounds to 3 and becomes 45; a step of 0
        // skips the division.
        EditorActions::Rotate(during_, selected_, step > 0 ? std::round(degrees / step) * step : degrees);
    } else if (dragHandle_ == EditorHandle::Scale) {
        // The handle sits beyond the corner; the factor is how far the finger is from the centre against
        // how far the handle first was, along each of the piece's own axes.
        const engine::Vec2 half = HalfExtent(*start);
        const engine::Vec2 local = ToLocal(*start, world);
        // HandleGap is taken off because the handle stands that far beyond the corner. With a half
        // width of 1 the handle starts at 1.45, factor 1; a finger at 2.45 gives 2. The floor of
        // 0.05 keeps the factor above zero when the finger nears the centre, and fabs keeps
        // crossing it from flipping the piece.
        const engine::Vec2 factor{std::max(std::fabs(local.x) - HandleGap, 0.05f) / half.x,
                                  std::max(std::fabs(local.y) - HandleGap, 0.05f) / half.y};
        const PaletteEntry* entry = EditorPalette::Find(start->kind);
        // A block changes its size and a template its scale, matching what HalfExtent reads for
        // each.
        if (entry->form == PieceForm::Block)
            EditorActions::Resize(during_, selected_, {start->size.x * factor.x, start->size.y * factor.y});
        else
            EditorActions::Scale(during_, selected_, {start->scale.x * factor.x, start->scale.y * factor.y});
    } else {
        // The offset is added before snapping, so the piece's centre lands on the grid and not the
        // finger.
        EditorActions::Move(during_, selected_, grid_.Snap(world + grabOffset_));
    }
}

void EditorSession::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    const char* action = dragHandle_ == EditorHandle::Rotate  ? "turn"
                         : dragHandle_ == EditorHandle::Scale ? "scale"
                                                              : "move";
    // Only here does the drag's copy enter the history; until now level() was still the one before
    // the drag.
    history_.Record(during_, action);
}

// The change gets a copy and returns whether it did anything. On false the copy is dropped, so a
// refused edit leaves no undo step.
bool EditorSession::Apply(const char* action, const auto& change) {
    EditorLevel next = level();
    if (!change(next)) return false;
    history_.Record(std::move(next), action);
    KeepSelectionValid();
    return true;
}

int EditorSession::PlaceFromPalette(std::string_view kind, engine::Vec2 world) {
    int uid = 0;
    Apply("place",
          [&](EditorLevel& l) { return (uid = EditorActions::Place(l, kind, grid_.Snap(world))) != 0; });
    // Selected only after Apply has recorded the piece; a refused placing keeps the old selection
    // and returns 0.
    if (uid) selected_ = uid;
    return uid;
}

bool EditorSession::DeleteSelected() {
    return Apply("delete", [&](EditorLevel& l) { return EditorActions::Delete(l, selected_); });
}

bool EditorSession::LinkSelectedTo(engine::Vec2 world) {
    const int target = PieceAt(world);
    // A point over no piece gives 0 and stops before a copy of the level is made.
    return target && Apply("link", [&](EditorLevel& l) { return EditorActions::Link(l, selected_, target); });
}

bool EditorSession::SetTheme(const std::string& theme) {
    return Apply("theme", [&](EditorLevel& l) { return EditorActions::SetTheme(l, theme); });
}

bool EditorSession::Undo() {
    const bool undone = history_.Undo();
    KeepSelectionValid();
    return undone;
}

bool EditorSession::Redo() {
    const bool redone = history_.Redo();
    KeepSelectionValid();
    return redone;
}

void EditorSession::Open(EditorLevel level) {
    history_.Reset(std::move(level));
    selected_ = 0;
    // Ends a drag still going on, or shown() would keep giving its copy and EndDrag would record
    // it over the new level.
    dragging_ = false;
}

void EditorSession::KeepSelectionValid() {
    // Undoing a placing or deleting a piece takes away the uid held here, and the handles and
    // later edits look pieces up by it.
    if (!level().Find(selected_)) selected_ = 0;
}

}  // namespace game
