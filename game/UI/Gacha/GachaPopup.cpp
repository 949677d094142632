#include "game/UI/Gacha/GachaPopup.h"

#include "engine/scene/SceneObject.h"

namespace game {

void GachaPopup::OnOpen() {
    gameObject()->SetActive(true);
}

void GachaPopup::OnClose() {
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(GachaPopup)

}  // namespace game
