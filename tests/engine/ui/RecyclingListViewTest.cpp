/*
 * Checks that a long list is shown with a handful of cells that are reused as it scrolls. The
 * fixture is the list's data source: ReloadData and scrolling make the list call back for cells,
 * and each cell is labelled with its row number so that a stale one shows up. The tests move the
 * list by code, jumps, finger, wheel and snapping, then compare the active cells with the rows
 * that should overlap the view. Scroll positions grow down the list from 0 at its top, while
 * screen y grows upwards.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UiFixture.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/ListViewDataSource.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::testing::UiTest;

namespace {

// 58 entries of 350 in a full-screen (1920 high) scroll view.
class ListView : public UiTest, public ListViewDataSource {
  protected:
    ListView() {
        SceneObject* o = Fill(canvas, "Scroller");
        // Kept inactive until the scroll view has its content and the list has been added, so that
        // the components wake on a complete object.
        o->SetActive(false);
        o->AddComponent<UiImage>();
        o->AddComponent<RectMask>();
        scroll = o->AddComponent<ScrollRect>();
        scroll->SetContent(Fill(o, "Content")->GetComponent<RectTransform>());
        list = o->AddComponent<RecyclingListView>();
        o->SetActive(true);

        // The row template: an inactive copy source with a label, as a scene file would hold it.
        cellTemplate = Element(canvas, "RowTemplate", {}, {1080, 350});
        cellTemplate->AddComponent<UiImage>();
        cellTemplate->AddComponent<ListCell>();
        Fill(cellTemplate, "Label")->AddComponent<Text>();
        cellTemplate->SetActive(false);
        list->SetDataSource(this);
        // Loading calls GetCellView below, which reads cellTemplate, so the template has to be
        // built before this.
        list->ReloadData();
    }

    int GetNumberOfCells(RecyclingListView&) override { return 58; }
    float GetCellViewSize(RecyclingListView&, int) override { return 350; }
    ListCell* GetCellView(RecyclingListView& view, int dataIndex, int) override {
        ListCell* cell = view.GetCellView(cellTemplate->GetComponent<ListCell>());
        // The cell may be a reused one that still carries another row's text, so the label is set
        // on each request.
        LabelOf(cell)->SetText("Row " + std::to_string(dataIndex));
        return cell;
    }
    static Text* LabelOf(ListCell* cell) {
        return cell->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    }

    // Every entry overlapping the view has exactly one cell, showing it, placed over it; no other cells.
    void ExpectCellsMatchTheView(float spacing = 0) {
        float top = list->scrollPosition(), bottom = top + 1920;
        auto start = [spacing](int i) { return (350.f + spacing) * static_cast<float>(i); };
        std::set<int> expected;
        // Both comparisons are strict, so a row that merely touches an edge of the view is not
        // expected: at position 350, row 0 ends exactly at the top and is left out.
        for (int i = 0; i < 58; ++i)
            if (start(i) < bottom && start(i) + 350 > top) expected.insert(i);
        std::set<int> shown;
        for (ListCell* cell : list->activeCells()) {
            EXPECT_EQ(LabelOf(cell)->text(), "Row " + std::to_string(cell->dataIndex()));
            shown.insert(cell->dataIndex());
            float screenTop = cell->gameObject()->GetComponent<RectTransform>()->ScreenRect().yMax();
            // Flips list distance into screen height: with the list at 0, row 1 starts 350 down,
            // so its top edge is at 1570.
            EXPECT_NEAR(screenTop, 1920 - (start(cell->dataIndex()) - top), 1e-2f);
        }
        EXPECT_EQ(shown, expected) << "at scroll position " << top;
        // The set hides duplicates, so the count is what catches two cells showing the same row.
        EXPECT_EQ(list->activeCells().size(), expected.size());
    }

    Rect ScreenRectOf(int dataIndex) {
        ListCell* cell = list->CellAt(dataIndex);
        EXPECT_NE(cell, nullptr) << "entry " << dataIndex << " has no cell";
        // The expectation above does not stop the test, so a missing cell yields an empty
        // rectangle instead of a null access.
        return cell ? cell->gameObject()->GetComponent<RectTransform>()->ScreenRect() : Rect{};
    }

    ScrollRect* scroll;
    RecyclingListView* list;
    SceneObject* cellTemplate;
};

TEST_F(ListView, CreatesOnlyTheVisibleCellsAndReusesThemWhileScrolling) {
    EXPECT_EQ(list->activeCells().size(), 6u);  // 0..5: the sixth starts at 1750 < 1920
    EXPECT_EQ(list->createdCells(), 6);
    ExpectCellsMatchTheView();
    EXPECT_NEAR(list->scrollSize(), 58 * 350 - 1920, 1e-3f);

    // Steps of 125 put the view at many offsets within a row. At 250 it spans 250 to 2170 and for
    // the first time touches seven rows, 0 to 6. The loop runs beyond the scroll size of 18380 to
    // show that the position is held there.
    for (float p = 0; p <= list->scrollSize() + 200; p += 125) {
        list->SetScrollPosition(p);
        ExpectCellsMatchTheView();
    }
    EXPECT_EQ(list->createdCells(), 7) << "at most seven rows ever overlap the view";
    EXPECT_NEAR(list->scrollPosition(), list->scrollSize(), 1e-3f);

    list->ReloadData();
    EXPECT_EQ(list->scrollPosition(), 0);
    ExpectCellsMatchTheView();
    // The reload needs six cells again and takes them from those already made.
    EXPECT_EQ(list->createdCells(), 7);
}

// Offsets run from 0 at the near (top) edge to 1 at the far edge: scrollerOffset picks a point of
// the view, cellOffset the point of the entry to put there.
struct JumpCase {
    int index;
    float scrollerOffset, cellOffset;
    float spacing;
    const char* what;
};

class ListViewJump : public ListView, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(ListViewJump, BringsTheEntryToTheChosenPointOfTheView) {
    const JumpCase& c = GetParam();
    list->SetSpacing(c.spacing);
    list->ReloadData();
    list->JumpToDataIndex(c.index, c.scrollerOffset, c.cellOffset, true);
    Rect entry = ScreenRectOf(c.index);
    // The entry with the spacing on each side that touches another entry.
    float before = c.index > 0 ? c.spacing : 0, after = c.index < 57 ? c.spacing : 0;
    float spanTop = entry.yMax() + before, spanBottom = entry.yMin() - after;
    float viewPoint = 1920 * (1 - c.scrollerOffset);
    float entryPoint = spanTop + (spanBottom - spanTop) * c.cellOffset;
    // For entry 56 with offsets of 1 and a spacing of 40, the far end of the span lands on screen
    // y 0, which leaves the row's own bottom edge at 40.
    EXPECT_NEAR(entryPoint, viewPoint, 1e-2f) << c.what;
    ExpectCellsMatchTheView(c.spacing);
}

INSTANTIATE_TEST_SUITE_P(Offsets, ListViewJump,
                         ::testing::Values(JumpCase{56, 1, 1, 0, "far edge on the view's far edge"},
                                           JumpCase{20, 0.5f, 0.5f, 0, "centres lined up"},
                                           JumpCase{3, 0, 0, 0, "near edges"},
                                           JumpCase{56, 1, 1, 40, "far edges, leaving the spacing below"},
                                           JumpCase{20, 0.5f, 0.5f, 40, "centres with spacing"}));

TEST_F(ListView, JumpsStayInsideTheList) {
    // Row 57 starts at 19950, beyond the last possible position of 18380, so it ends up at the
    // bottom of the view and not at the top.
    list->JumpToDataIndex(57, 0, 0);
    EXPECT_NEAR(list->scrollPosition(), list->scrollSize(), 1e-3f);
    EXPECT_NEAR(ScreenRectOf(57).yMin(), 0, 1e-2f);
    // Centring row 0 would need position 175 - 960 = -785, which is held at 0.
    list->JumpToDataIndex(0, 0.5f, 0.5f);
    EXPECT_EQ(list->scrollPosition(), 0);
}

TEST_F(ListView, DraggingScrollsWithTheFingerAndRefillsTheCells) {
    h.PointerDown({540, 400});
    h.Step();
    for (int i = 1; i <= 20; ++i) {
        h.PointerMove({540, 400 + 50.f * i});
        h.Step();
    }
    EXPECT_NEAR(list->scrollPosition(), 1000, 1e-2f) << "the content stays under the finger";
    ExpectCellsMatchTheView();
    h.PointerUp();
    h.Step();
    float released = list->scrollPosition();
    h.Step(10);
    EXPECT_GT(list->scrollPosition(), released + 100) << "glides on after release";
    ExpectCellsMatchTheView();
    EXPECT_LE(list->createdCells(), 7);
}

TEST_F(ListView, TheMouseWheelScrollsByItsStepAndStaysInsideTheList) {
    scroll->SetScrollSensitivity(175);
    h.Scroll({540, 960}, -2);  // towards the user: further down the list
    h.Step();
    EXPECT_NEAR(list->scrollPosition(), 350, 1e-2f);
    ExpectCellsMatchTheView();
    // Five notches back are worth 875, more than the 350 scrolled so far.
    h.Scroll({540, 960}, 5);
    h.Step();
    EXPECT_EQ(list->scrollPosition(), 0) << "not past the top";
    list->SetScrollPosition(list->scrollSize());
    h.Scroll({540, 960}, -3);
    h.Step();
    EXPECT_NEAR(list->scrollPosition(), list->scrollSize(), 1e-2f) << "not past the end";
}

TEST_F(ListView, TheWheelOutsideTheListScrollsNothing) {
    // Shrinks the list to the upper half of the screen, y 960 to 1920, so the wheel at y 300 is
    // below it.
    list->gameObject()->GetComponent<RectTransform>()->SetPlacement({0, 0.5f}, {1, 1}, {0, 0}, {0, 0});
    h.Step();
    h.Scroll({540, 300}, -2);
    h.Step();
    EXPECT_EQ(list->scrollPosition(), 0);
}

// Where the list comes to rest: the entry under the view's centre is centred, as a jump would.
float RestCentreOffset(RecyclingListView* list) {
    // The result is signed and 0 when centred; 175 is half a row. At position 0 the centre is 960,
    // in row 2 with its middle at 875, so the offset is 85.
    float centre = list->scrollPosition() + list->viewSize() / 2;
    int index = list->DataIndexAt(centre);
    return centre - (list->EntryStart(index) + 175);
}

TEST_F(ListView, WithSnappingALetGoListComesToRestWithARowCentred) {
    list->SetSnapping(true);
    h.PointerDown({540, 400});
    h.Step();
    // The 370 dragged puts the view's centre at 1330, in row 3 whose middle is 1225, so the list
    // is 105 off when let go and has something to snap.
    for (int i = 1; i <= 10; ++i) {
        h.PointerMove({540, 400 + 37.f * i});
        h.Step();
    }
    h.Step(30);  // hold still: no glide left
    h.PointerUp();
    h.Step();
    EXPECT_TRUE(list->snapInProgress());
    h.Advance(0.3f);
    EXPECT_FALSE(list->snapInProgress());
    EXPECT_NEAR(RestCentreOffset(list), 0, 0.5f);
    ExpectCellsMatchTheView();

    // A fling glides first and snaps once it has slowed down.
    h.Drag({540, 400}, {540, 1400}, 0.1f);
    h.Step();
    EXPECT_FALSE(list->snapInProgress()) << "still gliding";
    EXPECT_TRUE(h.RunUntil([&] { return list->snapInProgress(); }, 5));
    h.Advance(0.3f);
    EXPECT_NEAR(RestCentreOffset(list), 0, 0.5f);

    // A wheel step snaps too.
    h.Scroll({540, 960}, -1);
    h.Step();
    h.Advance(0.3f);
    EXPECT_NEAR(RestCentreOffset(list), 0, 0.5f);
}

TEST_F(ListView, SnappingLeavesTheEndsOfTheListAsTheyAre) {
    // At the top, centring row 2 would need position -85; at the end, centring row 55 would need
    // 18465, past 18380. Both ends therefore have to stay put although no row is centred there.
    list->SetSnapping(true);
    h.Scroll({540, 960}, 1);
    h.Step();
    h.Advance(0.3f);
    EXPECT_EQ(list->scrollPosition(), 0);
    list->SetScrollPosition(list->scrollSize());
    h.Scroll({540, 960}, -1);
    h.Step();
    h.Advance(0.3f);
    EXPECT_NEAR(list->scrollPosition(), list->scrollSize(), 1e-2f);
}

}  // namespace
