/*
 * Reacts to whichever joint breaks and leaves the wait to the scene's delayed destroy.
 */
#include "game/Trap/MoveTrap/RopeDestroy.h"

#include "engine/scene/Scene.h"

namespace game {

void RopeDestroy::OnJointBreak(engine::Joint2D*) {
    scene().Destroy(gameObject(), Delay);
}

ENGINE_REGISTER_COMPONENT(RopeDestroy)

}  // namespace game
