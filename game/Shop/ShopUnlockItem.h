#pragma once
// The popup that offers a still-locked video item for one rewarded advertisement, opened by the game
// controller half a second after loading level 3 and every fifth level after it, when CanOpen found
// something to offer. Its decline button grows into view 3 s after it opens; the level behind goes on.
#include "engine/reflect/TypeRegistry.h"
#include "engine/sdk/NativeAdSlot.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"

namespace game {

class ShopLineItem;
class ShopSkinItem;
class ShopHatItem;
class UnlockRandomItem;

class ShopUnlockItem : public engine::Component {
  public:
    static constexpr float kOpenFade = 0.5f;
    static constexpr float kDeclineDelay = 3.f;
    static constexpr float kDeclineGrow = 0.5f;

    engine::Ref<engine::CanvasGroup> _container;
    engine::Ref<engine::UiImage> _icon;
    engine::Ref<engine::SceneObject> _BtLoseIt;  // the decline button
    // An offer button that draws again after a grant, so it cannot keep offering the granted item.
    engine::Ref<UnlockRandomItem> _unlockRandomItem;
    // One candidate per family, drawn by CanOpen.
    engine::Ref<ShopLineItem> _currentLineItem;
    engine::Ref<ShopSkinItem> _currentSkinItem;
    engine::Ref<ShopHatItem> _currentHatItem;
    engine::Ref<engine::sdk::NativeAdSlot> nativeAd;

    // Asked on every puzzle level load, so the candidates are drawn anew each time. Virtual so that
    // tests can stand in for the catalogue.
    virtual bool CanOpen();
    void OnOpen();
    void OnGetIt();
    void OnLoseIt();
    void OnClose();

    void Awake() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("_container", &ShopUnlockItem::_container);
        f.Field("_icon", &ShopUnlockItem::_icon);
        f.Field("_BtLoseIt", &ShopUnlockItem::_BtLoseIt);
        f.Field("_unlockRandomItem", &ShopUnlockItem::_unlockRandomItem);
        f.Field("nativeAd", &ShopUnlockItem::nativeAd);
        f.Method("OnGetIt", &ShopUnlockItem::OnGetIt);
        f.Method("OnLoseIt", &ShopUnlockItem::OnLoseIt);
        f.Method("OnClose", &ShopUnlockItem::OnClose);
    }
};

}  // namespace game
