/*
 * Shows the tab page and the selected marker while the toggle is on; a missing toggle counts as
 * off.
 */
#include "game/UI/Room/RoomGroupCellView.h"

#include "engine/scene/SceneObject.h"

namespace game {

void RoomGroupCellView::HandleToggle() {
    bool on = IsToggleOn();
    if (tab) tab->SetActive(on);
    if (toggleOnObj) toggleOnObj->SetActive(on);
}

ENGINE_REGISTER_COMPONENT(RoomGroupCellView)

}  // namespace game
