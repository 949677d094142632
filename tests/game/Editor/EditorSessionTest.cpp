// The editor's gestures on a level, in world units: what a tap takes, what a drag does, and that each
// gesture is one step to undo.
#include <gtest/gtest.h>

#include "game/Editor/EditorPalette.h"
#include "game/Editor/EditorSession.h"

namespace game {
namespace {

// Drives an editor session by taps, drags and palette placements at world points, then reads the
// level back to see what became of it. GoogleTest builds the fixture anew for each test, so a test
// starts on a new level that already holds a stickman and a floor. Pieces are followed by uid and
// looked up again after a gesture, with 0 standing for no selection or no link. What one call
// leaves selected is what the next delete or link acts on, so the order of calls matters.
class EditorGestures : public testing::Test {
  protected:
    EditorSession session{EditorLevel::New("Gestures")};
    int Stickman() const { return session.level().Stickman()->uid; }
    // The uid must still be in the level, because the result of Find is dereferenced without a
    // check.
    const EditorPiece& Piece(int uid) const { return *session.level().Find(uid); }

    void Drag(engine::Vec2 from, engine::Vec2 to) {
        session.BeginDrag(from);
        // A stop halfway gives the drag two moves, so a single undo that restores the start shows
        // that moves are not separate steps.
        session.DragTo((from + to) * 0.5f);
        session.DragTo(to);
        session.EndDrag();
    }
};

TEST_F(EditorGestures, ATapTakesThePieceOnTopAndTheFloorOnlyWhereNothingElseIs) {
    const engine::Vec2 at = Piece(Stickman()).position;
    session.Tap(at);
    EXPECT_EQ(session.selected(), Stickman());
    const int crate = session.PlaceFromPalette("crate", at);
    session.Tap(at);
    EXPECT_EQ(session.selected(), crate) << "the last placed is on top";
    session.Tap({2, -4});
    EXPECT_EQ(Piece(session.selected()).kind, EditorPalette::FloorKind);
    session.Tap({2, 4});
    EXPECT_EQ(session.selected(), 0) << "a tap on empty sky clears the selection";
}

TEST_F(EditorGestures, ADragMovesThePieceOnTheGridAsOneStep) {
    const int spikes = session.PlaceFromPalette("spikes", {1, 0});
    const EditorLevel before = session.level();
    // The spikes are taken 0.1 right of their centre, so the finger's end at (2.08, 1.4) puts the
    // centre at (1.98, 1.4), which snaps to (2, 1.5).
    Drag({1.1f, 0}, {2.08f, 1.4f});
    EXPECT_EQ(Piece(spikes).position, (engine::Vec2{2, 1.5f})) << "kept where it was taken, snapped";
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.level(), before) << "the whole drag undoes at once";
    session.grid().on = false;
    // The undo put the spikes back at (1, 0), so this drag takes them by the centre and ends,
    // unsnapped, exactly at the finger.
    Drag({1, 0}, {1.33f, 0.21f});
    EXPECT_EQ(Piece(spikes).position, (engine::Vec2{1.33f, 0.21f}));
}

TEST_F(EditorGestures, TheHandlesTurnAndScaleTheSelection) {
    const int saw = session.PlaceFromPalette("saw", {0, 1});
    const engine::Vec2 turn = session.HandlePosition(EditorHandle::Rotate);
    EXPECT_EQ(session.HandleAt(turn), EditorHandle::Rotate);
    Drag(turn, {-2, 1});  // the handle brought round to the left: a quarter turn
    EXPECT_FLOAT_EQ(Piece(saw).rotation, 90);
    const engine::Vec2 corner = session.HandlePosition(EditorHandle::Scale);
    EXPECT_EQ(session.HandleAt(corner), EditorHandle::Scale);
    const engine::Vec2 outward = corner - Piece(saw).position;
    Drag(corner, Piece(saw).position + outward * 1.6f);
    EXPECT_GT(Piece(saw).scale.x, 1.5f);
    EXPECT_EQ(session.history().UndoAction(), "scale");

    session.Tap(Piece(Stickman()).position);
    // HandlePosition is still asked for a point here; it is HandleAt that must find no handle
    // there.
    EXPECT_EQ(session.HandleAt(session.HandlePosition(EditorHandle::Rotate)), EditorHandle::None)
        << "the stickman stands upright";
}

TEST_F(EditorGestures, ADragFromASwitchToAPieceLinksThemAndDeletingThePartnerUnlinks) {
    const int spikes = session.PlaceFromPalette("spikes", {2, -3});
    const int plate = session.PlaceFromPalette("switchplate", {-2, -3});
    // The plate, placed last, is still selected, so the link runs from it to the spikes.
    ASSERT_TRUE(session.LinkSelectedTo({2, -3}));
    EXPECT_EQ(Piece(plate).link, spikes);
    session.Tap({-2, -3});
    EXPECT_FALSE(session.LinkSelectedTo({-2, -3})) << "not to itself";
    session.Tap({2, -3});
    EXPECT_FALSE(session.LinkSelectedTo(Piece(Stickman()).position)) << "spikes take no partner";
    // A refused link leaves the spikes selected, so they are what is deleted here.
    ASSERT_TRUE(session.DeleteSelected());
    EXPECT_EQ(Piece(plate).link, 0);
    EXPECT_EQ(session.selected(), 0);
    // One undo brings back both the spikes, under their old uid, and the plate's link to them.
    session.Undo();
    EXPECT_EQ(Piece(plate).link, spikes);
}

}  // namespace
}  // namespace game
