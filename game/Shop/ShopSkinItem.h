#pragma once
// One skin of the shop's catalogue. Tapping the equipped skin does nothing, not even a sound; otherwise
// as a hat: an unlocked skin is equipped, a locked one unlocked by its way and equipped with it.
#include "game/Shop/ShopItemData.h"
#include "game/Shop/ShopItemFrame.h"

namespace game {

class ShopSkinItem : public ShopItemFrame {
  public:
    ShopSkinData Data;

    void UpdateUI();
    void OnItemClick();

    template <class F>
    static void Describe(F& f) {
        f.Field("Data", &ShopSkinItem::Data);
        DescribeFrame(f);
        f.Method("OnItemClick", &ShopSkinItem::OnItemClick);
    }
};

}  // namespace game
