#include "game/Player/Weapon.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Weapon)

}  // namespace game
