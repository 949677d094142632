#pragma once
// One level of a row in the bonus (fight) level list: levels up to the furthest one reached play, the
// others show the advertisement marker and ignore taps. The last level, once reached, looks passed.
#include "game/UI/ListLevel/LevelCellView.h"

namespace game {

class LevelCellViewBonus : public LevelCellView {
  public:
    void SetData(const Data* entry, int n) override;
    void OnLevelButtonClick() override;

    template <class F>
    static void Describe(F& f) {
        LevelCellView::Describe(f);
    }
};

}  // namespace game
