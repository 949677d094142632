/*
 * Keeps a pointer to the caller's list, not a copy.
 */
#include "game/UI/ListLevel/CellView.h"

namespace game {

void CellView::SetData(ListEntries& data, int startingIndex) {
    _data = &data;
    _startingIndex = startingIndex;
}

}  // namespace game
