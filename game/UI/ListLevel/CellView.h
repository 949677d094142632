#pragma once
// A cell of a level list: it remembers the entry list and which entry it shows.
#include "engine/ui/ListCell.h"
#include "game/UI/ListLevel/ListLevelData.h"

namespace game {

class CellView : public engine::ListCell {
  public:
    virtual void SetData(ListEntries& data, int startingIndex);

  protected:
    ListEntries* _data = nullptr;
    int _startingIndex = -1;
};

}  // namespace game
