#pragma once
// A row of the level list: three level cells side by side, filled with the levels of its entry. Rows sit
// closer together on wide screens.
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/UI/ListLevel/CellView.h"
#include "game/UI/ListLevel/LevelCellView.h"

namespace game {

class LevelRowCellView : public CellView {
  public:
    std::vector<engine::Ref<LevelCellView>> rowCellViews;  // left to right
    engine::Ref<engine::HorizontalLayoutGroup> layoutGroup;

    // The spacing of the row's cells for a screen aspect (width / height); the template's own when tall.
    static float SpacingFor(float aspect, float templateSpacing);

    // The row at `startingIndex` shows levels startingIndex * cells + 1 onwards.
    void SetData(ListEntries& data, int startingIndex) override;

    void Awake() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("rowCellViews", &LevelRowCellView::rowCellViews);
        f.Field("layoutGroup", &LevelRowCellView::layoutGroup);
    }
};

}  // namespace game
