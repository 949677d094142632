#pragma once
// The coin screen, opened by tapping the coin counter: 50 free coins for a watched rewarded
// advertisement, flying into the counter from the screen's coin.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class ShopCoinPopup : public engine::Component {
  public:
    static constexpr int kFreeCoins = 50;

    engine::Ref<engine::SceneObject> btnClose;    // pops in as the screen opens
    engine::Ref<engine::SceneObject> coinAdsObj;  // where the free coins start

    void OnOpen();
    void OnClickFreeAds();
    // Waits while coins are flying to the counter.
    void OnClickClose();
    void OnClose();

    template <class F>
    static void Describe(F& f) {
        f.Field("btnClose", &ShopCoinPopup::btnClose);
        f.Field("coinAdsObj", &ShopCoinPopup::coinAdsObj);
        f.Method("OnClickFreeAds", &ShopCoinPopup::OnClickFreeAds);
        f.Method("OnClickClose", &ShopCoinPopup::OnClickClose);
    }

  private:
    // The native-ad slots of the home and win screens that this screen hid, shown again on close.
    engine::Ref<engine::SceneObject> hiddenHomeAd_, hiddenWinAd_;
};

}  // namespace game
