#include "game/GameSpecial/LevelBonus.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelBonus)

}  // namespace game
