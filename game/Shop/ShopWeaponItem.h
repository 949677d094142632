#pragma once
// One weapon of the catalogue, as the weapon shop of the fights lists it. Its frame follows the
// equipped weapon and the unlocked weapons it is given; weapons have no special marker.
#include <vector>

#include "game/Shop/ShopItemData.h"
#include "game/Shop/ShopItemFrame.h"

namespace game {

class ShopWeaponItem : public ShopItemFrame {
  public:
    ShopWeaponData Data;

    void UpdateUI(WeaponType equipped, const std::vector<WeaponType>& unlocked);

    template <class F>
    static void Describe(F& f) {
        f.Field("Data", &ShopWeaponItem::Data);
        DescribeFrame(f);
    }
};

}  // namespace game
