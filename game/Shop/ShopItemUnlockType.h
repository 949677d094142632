#pragma once
// How a catalogue item is unlocked: one rewarded advertisement, only by the gacha, or (the special hat
// and skin) together by tapping either. Weapons know only the first two.
#include "engine/reflect/EnumNames.h"

namespace game {

enum class ShopItemUnlockType { Video = 0, Gacha = 1, SpecialBonus = 2 };
enum class ShopSpecialItemUnlockType { Video = 0, Gacha = 1 };
// Which family a wearer shows.
enum class ShopDataType { Line = 0, Skin = 1, Hat = 2, Weapon = 3 };

}  // namespace game

ENGINE_ENUM_NAMES(game::ShopItemUnlockType, {game::ShopItemUnlockType::Video, "Video"},
                  {game::ShopItemUnlockType::Gacha, "Gacha"},
                  {game::ShopItemUnlockType::SpecialBonus, "SpecialBonus"})
ENGINE_ENUM_NAMES(game::ShopSpecialItemUnlockType, {game::ShopSpecialItemUnlockType::Video, "Video"},
                  {game::ShopSpecialItemUnlockType::Gacha, "Gacha"})
ENGINE_ENUM_NAMES(game::ShopDataType, {game::ShopDataType::Line, "Line"}, {game::ShopDataType::Skin, "Skin"},
                  {game::ShopDataType::Hat, "Hat"}, {game::ShopDataType::Weapon, "Weapon"})
