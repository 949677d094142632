#pragma once
// Colours of the ragdoll. Stored by member name: renaming a member loses the players' unlocks.
#include "engine/reflect/EnumNames.h"

namespace game {

enum class SkinType { Normal = 0, Skin1 = 1, Skin2 = 2, Skin3 = 3, Skin4 = 4, Skin5 = 5 };

}  // namespace game

ENGINE_ENUM_NAMES(game::SkinType, {game::SkinType::Normal, "Normal"}, {game::SkinType::Skin1, "Skin1"},
                  {game::SkinType::Skin2, "Skin2"}, {game::SkinType::Skin3, "Skin3"},
                  {game::SkinType::Skin4, "Skin4"}, {game::SkinType::Skin5, "Skin5"})
