#include "game/UI/Popup/LoseSpecialPopup.h"

#include "engine/scene/SceneObject.h"

namespace game {

void LoseSpecialPopup::OnOpen() {
    gameObject()->SetActive(true);
}

ENGINE_REGISTER_COMPONENT(LoseSpecialPopup)

}  // namespace game
