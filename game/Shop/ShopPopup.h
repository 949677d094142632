#pragma once
// The shop of spring lines, skins and hats, a popup over the home screen or over a level. For now it
// opens and closes; its catalogue, tabs and equipping come with the shop.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class ShopPopup : public engine::Component {
  public:
    // Opened from the in-level controls rather than the home screen.
    bool openOnMainMenu = false;

    // Loads the item data once, at start; there is no catalogue yet.
    void InitData();
    void OnOpen(bool openOnMainMenu);
    void OnClose();

    template <class F>
    static void Describe(F& f) {
        f.Method("OnClose", &ShopPopup::OnClose);
    }
};

}  // namespace game
