#include "game/UI/Popup/WinPopup.h"

#include "engine/scene/SceneObject.h"

namespace game {

void WinPopup::OnOpen() {
    gameObject()->SetActive(true);
}

ENGINE_REGISTER_COMPONENT(WinPopup)

}  // namespace game
