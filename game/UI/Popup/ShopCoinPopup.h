#pragma once
// The coin screen, opened by tapping the coin counter. For now it opens and closes; its free-coins offer
// comes with it.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class ShopCoinPopup : public engine::Component {
  public:
    void OnOpen();
    // Waits while coins are flying to the counter.
    void OnClickClose();
    void OnClose();

    template <class F>
    static void Describe(F& f) {
        f.Method("OnClickClose", &ShopCoinPopup::OnClickClose);
    }
};

}  // namespace game
