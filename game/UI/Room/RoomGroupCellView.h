#pragma once
// One group tab of the room screen (sofas, windows, …): its toggle shows the page of the group's cells.
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Toggle.h"
#include "game/UI/Room/RoomCellView.h"

namespace game {

class RoomGroupCellView : public engine::Component {
  public:
    std::vector<engine::Ref<RoomCellView>> RoomCells;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::SceneObject> tab;
    engine::Ref<engine::SceneObject> toggleOnObj;

    bool IsToggleOn() const { return toggle && toggle->isOn(); }
    void HandleToggle();

    template <class F>
    static void Describe(F& f) {
        f.Field("RoomCells", &RoomGroupCellView::RoomCells);
        f.Field("toggle", &RoomGroupCellView::toggle);
        f.Field("tab", &RoomGroupCellView::tab);
        f.Field("toggleOnObj", &RoomGroupCellView::toggleOnObj);
    }
};

}  // namespace game
