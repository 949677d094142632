#pragma once
// Progress of one puzzle level, stored as its integer value.
#include "engine/reflect/EnumNames.h"

namespace game {

// Null: not read from the preferences yet.
enum class LevelState { Null = 0, Lock = 1, Unlock = 2, Pass = 3 };

}  // namespace game

ENGINE_ENUM_NAMES(game::LevelState, {game::LevelState::Null, "Null"}, {game::LevelState::Lock, "Lock"},
                  {game::LevelState::Unlock, "Unlock"}, {game::LevelState::Pass, "Pass"})
