#pragma once
// The small offer button that several screens show: each time its screen opens it draws a still-locked
// video item (of a line, a hat or a skin) and shows its icon, or hides itself when there is nothing left
// to offer. One rewarded advertisement unlocks and equips the item.
//
// The family is drawn among those that still have a video item to give, so the button never hides while
// there is something to offer.
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/UiImage.h"

namespace game {

class ShopLineItem;
class ShopSkinItem;
class ShopHatItem;

class UnlockRandomItem : public engine::Component {
  public:
    static constexpr int kLine = 0, kHat = 1, kSkin = 2;

    engine::Ref<engine::UiImage> _icon;
    int currentItemType = kLine;  // the family drawn
    // The offered item; at most one is set.
    engine::Ref<ShopLineItem> _currentLineItem;
    engine::Ref<ShopSkinItem> _currentSkinItem;
    engine::Ref<ShopHatItem> _currentHatItem;

    // Shows the offer with a freshly drawn item, or hides it when there is none.
    void TryGetRandomItem();
    void OnItemClick();

    template <class F>
    static void Describe(F& f) {
        f.Field("_icon", &UnlockRandomItem::_icon);
        f.Method("OnItemClick", &UnlockRandomItem::OnItemClick);
    }

  private:
    void Hide();
};

}  // namespace game
