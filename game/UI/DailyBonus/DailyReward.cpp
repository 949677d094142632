#include "game/UI/DailyBonus/DailyReward.h"

#include "engine/scene/SceneObject.h"

namespace game {

void DailyReward::CheckRewards(bool) {}

void DailyReward::OnOpen() {
    gameObject()->SetActive(true);
}

void DailyReward::OnClose() {
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(DailyReward)

}  // namespace game
