#include "game/UI/Popup/LoseSpecialEndlessPopup.h"

#include "engine/scene/SceneObject.h"

namespace game {

void LoseSpecialEndlessPopup::OnOpen() {
    gameObject()->SetActive(true);
}

ENGINE_REGISTER_COMPONENT(LoseSpecialEndlessPopup)

}  // namespace game
