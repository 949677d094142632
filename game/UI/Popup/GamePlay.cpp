#include "game/UI/Popup/GamePlay.h"

#include "engine/scene/SceneObject.h"

namespace game {

void GamePlay::OnClose() {
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(GamePlay)

}  // namespace game
