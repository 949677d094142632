#pragma once
// A row of the bonus level list; its cells are LevelCellViewBonus.
#include "game/UI/ListLevel/LevelRowCellView.h"

namespace game {

class LevelRowCellViewBonus : public LevelRowCellView {
  public:
    template <class F>
    static void Describe(F& f) {
        LevelRowCellView::Describe(f);
    }
};

}  // namespace game
