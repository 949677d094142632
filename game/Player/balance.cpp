/*
 * Forwards each frame's update to the bones, in list order.
 */
#include "game/Player/balance.h"

namespace game {

void balance::Update() {
    for (const Bone& b : bones) b.ActiveStandingRagdoll();
}

ENGINE_REGISTER_COMPONENT(balance)

}  // namespace game
