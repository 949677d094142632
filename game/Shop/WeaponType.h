#pragma once
// Weapons of the fight modes. Stored by member name: renaming a member loses the players' unlocks.
#include "engine/reflect/EnumNames.h"

namespace game {

enum class WeaponType { Normal = 0, Weapon1 = 1, Weapon2 = 2, Weapon3 = 3, Weapon4 = 4, Weapon5 = 5 };

}  // namespace game

ENGINE_ENUM_NAMES(game::WeaponType, {game::WeaponType::Normal, "Normal"},
                  {game::WeaponType::Weapon1, "Weapon1"}, {game::WeaponType::Weapon2, "Weapon2"},
                  {game::WeaponType::Weapon3, "Weapon3"}, {game::WeaponType::Weapon4, "Weapon4"},
                  {game::WeaponType::Weapon5, "Weapon5"})
