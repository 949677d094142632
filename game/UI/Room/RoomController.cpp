/*
 * Registers the component, which has no code to run.
 */
#include "game/UI/Room/RoomController.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RoomController)

}  // namespace game
