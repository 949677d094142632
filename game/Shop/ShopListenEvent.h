#pragma once
// The wearer's side of the shop: shows the equipped item of one family on this object (the drag line's
// material, the tint of the body-part sprites and the room character's skin, the head's hat, the
// fighter's weapon) and follows every change of it through the item events, at once.
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Shop/ShopItemUnlockType.h"

namespace game {

class ShopListenEvent : public engine::Component {
  public:
    ShopDataType _dataType = ShopDataType::Line;
    engine::Ref<engine::LineRenderer> _lineRenderer;                 // Line: the drag line
    std::vector<engine::Ref<engine::SpriteRenderer>> _skinRenderer;  // Skin: the sprites to tint
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimationRoom;   // Skin: this object's skeleton, if any
    engine::Ref<engine::SkeletonAnimation> _skeltonAnimation;        // Hat: the head's skeleton
    engine::Ref<engine::Transform> _weaponParent;                    // Weapon: where it is held
    engine::Ref<engine::SceneObject> _currentWeapon;

    void UpdateData(ShopDataType type);
    void UpdateLine() { UpdateData(ShopDataType::Line); }
    void UpdateSkin() { UpdateData(ShopDataType::Skin); }
    void UpdateHat() { UpdateData(ShopDataType::Hat); }
    void UpdateWeapon() { UpdateData(ShopDataType::Weapon); }

    ~ShopListenEvent() override;
    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("_dataType", &ShopListenEvent::_dataType);
        f.Field("_lineRenderer", &ShopListenEvent::_lineRenderer);
        f.Field("_skinRenderer", &ShopListenEvent::_skinRenderer);
        f.Field("_skeltonAnimation", &ShopListenEvent::_skeltonAnimation);
        f.Field("_weaponParent", &ShopListenEvent::_weaponParent);
    }

  private:
    void ShowWeapon();
    // Also from the destructor: a scene torn down at once calls no OnDestroy, and the events are global.
    void StopListening();
    bool listening_ = false;
};

}  // namespace game
