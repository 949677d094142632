#pragma once
// One line of the shop's catalogue. A tap plays the choice sound, also on the equipped entry; an
// unlocked line is equipped, a locked one unlocked by its way (an advertisement, the gacha, or the special
// pair) and equipped with it.
#include "game/Shop/ShopItemData.h"
#include "game/Shop/ShopItemFrame.h"

namespace game {

class ShopLineItem : public ShopItemFrame {
  public:
    ShopLineData Data;

    void UpdateUI();
    void OnItemClick();

    template <class F>
    static void Describe(F& f) {
        f.Field("Data", &ShopLineItem::Data);
        DescribeFrame(f);
        f.Method("OnItemClick", &ShopLineItem::OnItemClick);
    }
};

}  // namespace game
