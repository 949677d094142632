#include "game/GameSpecial/GameSpecial.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace game {

void GameSpecial::OnClose() {
    engine::Time::SetTimeScale(1);
    engine::Time::SetFixedDeltaTime(0.02f);
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(GameSpecial)

}  // namespace game
