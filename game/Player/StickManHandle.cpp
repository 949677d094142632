/*
 * Registers the component; its fields are read by other code.
 */
#include "game/Player/StickManHandle.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StickManHandle)

}  // namespace game
