#pragma once
// A cell of a RecyclingListView: the view places it over one entry and remembers which entry it shows and
// which template it was made from, so it can be handed out again for another entry. Derive from it to
// fill a cell from the data.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class ListCell : public Component {
  public:
    int dataIndex() const { return dataIndex_; }
    int cellIndex() const { return cellIndex_; }
    // The template this cell was copied from (null for a cell made otherwise).
    const SceneObject* cellTemplate() const { return template_.get(); }

  private:
    friend class RecyclingListView;
    int dataIndex_ = -1;
    int cellIndex_ = -1;
    Ref<SceneObject> template_;
};

}  // namespace engine
