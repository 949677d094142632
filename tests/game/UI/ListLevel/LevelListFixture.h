#pragma once
// The shipped game with its level lists: opening them, reaching a row's cells, tapping a level.
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "game/UI/ListLevel/LevelRowCellView.h"
#include "game/UI/ListLevel/ListLevelBonus.h"
#include "game/UI/ListLevel/ListLevelNew.h"
#include "game/UI/Popup/GameScreensFixture.h"

namespace game::test {

class LevelListTest : public GameScreensTest {
  protected:
    ListLevelNew* List() { return ui->listLevel.get(); }
    ListLevelBonus* Bonus() { return ui->listLevelBonus.get(); }
    engine::RecyclingListView* Scroller(LevelListScreen* screen) { return screen->scroller.get(); }

    // The row cell showing entry `row`, scrolled into view.
    LevelRowCellView* Row(LevelListScreen* screen, int row) {
        engine::RecyclingListView* view = Scroller(screen);
        if (!view->CellAt(row)) view->JumpToDataIndex(row, 0.5f, 0.5f, true);
        return dynamic_cast<LevelRowCellView*>(view->CellAt(row));
    }
    // The cell of level n (1-based).
    LevelCellView* Cell(LevelListScreen* screen, int n) {
        LevelRowCellView* row = Row(screen, (n - 1) / 3);
        return row ? row->rowCellViews[static_cast<size_t>((n - 1) % 3)].get() : nullptr;
    }
    // Taps level n's tile as a click would.
    void TapLevel(LevelListScreen* screen, int n) {
        LevelCellView* cell = Cell(screen, n);
        ASSERT_NE(cell, nullptr) << "level " << n;
        ASSERT_NE(cell->button, nullptr);
        cell->button->Press();
    }
    void OpenList(bool scrollToFirst = false, bool firstOpen = false) {
        List()->OnOpen(scrollToFirst, firstOpen);
        Step();
    }
};

}  // namespace game::test
