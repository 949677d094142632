#pragma once
// What every catalogue entry of a shop screen shows: its frame (locked, equipped, or unlocked) and the
// markers of the equipped item and of how a locked item is unlocked. Markers may be left out.
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteField.h"
#include "engine/ui/UiImage.h"
#include "game/Shop/ShopItemUnlockType.h"

namespace game {

class ShopPopup;

class ShopItemFrame : public engine::Component {
  public:
    engine::Ref<engine::UiImage> _image;
    engine::SpritePtr _spriteLock, _spriteUse, _spriteActive;
    engine::Ref<engine::SceneObject> _adsIcon;      // a locked video item
    engine::Ref<engine::SceneObject> _tickIcon;     // the equipped item
    engine::Ref<engine::SceneObject> _gachaIcon;    // a locked gacha item
    engine::Ref<engine::SceneObject> _specialIcon;  // a locked special item

  protected:
    void ShowState(bool equipped, bool unlocked, ShopItemUnlockType unlockType);
    // The shop this entry belongs to: the one above it, else the screen controller's.
    ShopPopup* Shop() const;
    static void PlayChoiceSound();

    template <class F>
    static void DescribeFrame(F& f) {
        f.Field("_image", &ShopItemFrame::_image);
        f.Field("_spriteLock", &ShopItemFrame::_spriteLock);
        f.Field("_spriteUse", &ShopItemFrame::_spriteUse);
        f.Field("_spriteActive", &ShopItemFrame::_spriteActive);
        f.Field("_adsIcon", &ShopItemFrame::_adsIcon);
        f.Field("_tickIcon", &ShopItemFrame::_tickIcon);
        f.Field("_gachaIcon", &ShopItemFrame::_gachaIcon);
        f.Field("_specialIcon", &ShopItemFrame::_specialIcon);
    }
};

}  // namespace game
