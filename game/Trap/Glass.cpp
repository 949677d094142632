/*
 * Schedules the object's own destruction as soon as it is enabled.
 */
#include "game/Trap/Glass.h"

#include "engine/scene/Scene.h"

namespace game {

void Glass::OnEnable() {
    scene().Destroy(gameObject(), Lifetime);
}

ENGINE_REGISTER_COMPONENT(Glass)

}  // namespace game
