#pragma once
// The shape every line, skin and hat entry of the shop's catalogue shares. A tap plays the choice sound
// (on the equipped entry too, unless the kind says otherwise); an owned item is equipped, a locked one
// unlocked by its way (an advertisement, the gacha, or the special pair) and equipped with it. The frame
// shows equipped, owned or locked with the marker of the way.
//
// Entry is the kind's class, which names what differs:
//   static Entry* Equipped(ShopPopup&);                      the equipped entry of the kind
//   static const std::vector<Type>& Owned(ShopPopup&);     the kind's unlocked items
//   static void Equip(ShopPopup&, Type);                    equipping (and unlocking) one
//   static constexpr bool kTapOnEquippedSounds;
#include "game/Shop/ShopItemFrame.h"

namespace game {

template <class Entry>
class ShopCatalogueEntry : public ShopItemFrame {
  public:
    void UpdateUI();
    void OnItemClick();

  protected:
    template <class F>
    static void DescribeEntry(F& f) {
        f.Field("Data", &Entry::Data);
        DescribeFrame(f);
        f.Method("OnItemClick", &Entry::OnItemClick);
    }

  private:
    Entry& Self() { return static_cast<Entry&>(*this); }
};

}  // namespace game
