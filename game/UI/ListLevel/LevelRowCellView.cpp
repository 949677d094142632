/*
 * Fills a row's cells with consecutive level numbers and sets their spacing once from the screen
 * aspect.
 */
#include "game/UI/ListLevel/LevelRowCellView.h"

#include "game/GameController/GameController.h"

namespace game {

float LevelRowCellView::SpacingFor(float aspect, float templateSpacing) {
    // The wider limit is tested first: 0.75 gives -500, 0.6 gives -400, 0.5 keeps the template's
    // spacing.
    if (aspect > 0.67f) return -500;
    if (aspect > 0.56f) return -400;
    return templateSpacing;
}

void LevelRowCellView::Awake() {
    if (layoutGroup)
        layoutGroup->SetSpacing(SpacingFor(GameController::CurrentScreenAspect(), layoutGroup->spacing()));
}

void LevelRowCellView::SetData(ListEntries& data, int startingIndex) {
    CellView::SetData(data, startingIndex);
    const int cells = static_cast<int>(rowCellViews.size());
    for (int i = 0; i < cells; ++i) {
        const auto& cell = rowCellViews[static_cast<size_t>(i)];
        const Data* entry = static_cast<size_t>(startingIndex) < data.size()
                                ? data[static_cast<size_t>(startingIndex)].get()
                                : nullptr;
        // Row 2 of three cells gets 7, 8 and 9. The cell count must equal the screen's
        // CellsPerRow, or levels repeat or go missing between rows.
        if (cell) cell->SetData(entry, startingIndex * cells + i + 1);
    }
}

ENGINE_REGISTER_COMPONENT(LevelRowCellView)

}  // namespace game
