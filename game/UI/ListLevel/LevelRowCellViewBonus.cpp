/*
 * Registers the bonus list's row type as an engine component.
 */
#include "game/UI/ListLevel/LevelRowCellViewBonus.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelRowCellViewBonus)

}  // namespace game
