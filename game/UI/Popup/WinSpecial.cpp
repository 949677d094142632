#include "game/UI/Popup/WinSpecial.h"

#include "engine/scene/SceneObject.h"

namespace game {

void WinSpecial::OnOpen() {
    gameObject()->SetActive(true);
}

ENGINE_REGISTER_COMPONENT(WinSpecial)

}  // namespace game
