#pragma once
// One hat of the shop's catalogue. A tap plays the choice sound, also on the equipped entry; an
// unlocked hat is equipped, a locked one unlocked by its way (an advertisement, the gacha, or the special
// pair) and equipped with it.
#include "game/Shop/ShopItemData.h"
#include "game/Shop/ShopItemFrame.h"

namespace game {

class ShopHatItem : public ShopItemFrame {
  public:
    ShopHatData Data;

    void UpdateUI();
    void OnItemClick();

    template <class F>
    static void Describe(F& f) {
        f.Field("Data", &ShopHatItem::Data);
        DescribeFrame(f);
        f.Method("OnItemClick", &ShopHatItem::OnItemClick);
    }
};

}  // namespace game
