/*
 * Registers the marker component, which has no behaviour of its own.
 */
#include "game/UI/Room/MovingZone.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MovingZone)

}  // namespace game
