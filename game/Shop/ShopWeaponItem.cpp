/*
 * Chooses a weapon's frame from the equipped type and unlocked list passed in, translating its own
 * unlock enum for the shared frame: Gacha stays Gacha, anything else shows as Video.
 */
#include "game/Shop/ShopWeaponItem.h"

#include <algorithm>

namespace game {

void ShopWeaponItem::UpdateUI(WeaponType equipped, const std::vector<WeaponType>& unlocked) {
    const bool owned = std::find(unlocked.begin(), unlocked.end(), Data.Type) != unlocked.end();
    ShowState(Data.Type == equipped, owned,
              Data.UnlockType == ShopSpecialItemUnlockType::Gacha ? ShopItemUnlockType::Gacha
                                                                  : ShopItemUnlockType::Video);
}

ENGINE_REGISTER_COMPONENT(ShopWeaponItem)

}  // namespace game
