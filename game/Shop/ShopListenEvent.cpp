/*
 * Keeps one object dressed in the equipped item of its family. Start subscribes to the four item
 * events and draws the current state once; afterwards each event leads to UpdateData, which
 * ignores families other than this object's own and reads the equipped item afresh, from the
 * current shop or, for weapons, by the type in the saved settings. The subscriptions are removed
 * once, by OnDestroy or the destructor, whichever comes first.
 */
#include "game/Shop/ShopListenEvent.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/Event/EventDispacher.h"
#include "game/Event/EventName.h"
#include "game/Player/StickManPart.h"
#include "game/Shop/ShopPopup.h"
#include "game/Utils/SectionSettings.h"

namespace game {

void ShopListenEvent::Start() {
    EventDispacher<>::AddListener(EventName::On_Line_Changed, {this, &ShopListenEvent::UpdateLine});
    EventDispacher<>::AddListener(EventName::On_Skin_Changed, {this, &ShopListenEvent::UpdateSkin});
    EventDispacher<>::AddListener(EventName::On_Hat_Changed, {this, &ShopListenEvent::UpdateHat});
    EventDispacher<>::AddListener(EventName::On_Weapon_Changed, {this, &ShopListenEvent::UpdateWeapon});
    listening_ = true;
    // Looked up before the first UpdateData, which may already set the skin on it.
    _skeletonAnimationRoom = gameObject()->GetComponent<engine::SkeletonAnimation>();
    UpdateData(_dataType);
}

ShopListenEvent::~ShopListenEvent() {
    StopListening();
}

void ShopListenEvent::OnDestroy() {
    StopListening();
}

void ShopListenEvent::StopListening() {
    // OnDestroy and the destructor can both get here; the flag lets only the first remove the
    // listeners, and neither if Start has not run.
    if (!listening_) return;
    EventDispacher<>::RemoveListener(EventName::On_Line_Changed, {this, &ShopListenEvent::UpdateLine});
    EventDispacher<>::RemoveListener(EventName::On_Skin_Changed, {this, &ShopListenEvent::UpdateSkin});
    EventDispacher<>::RemoveListener(EventName::On_Hat_Changed, {this, &ShopListenEvent::UpdateHat});
    EventDispacher<>::RemoveListener(EventName::On_Weapon_Changed, {this, &ShopListenEvent::UpdateWeapon});
    listening_ = false;
}

void ShopListenEvent::UpdateData(ShopDataType type) {
    if (type != _dataType) return;
    ShopPopup* shop = ShopPopup::Current();
    if (!shop) return;
    switch (type) {
        case ShopDataType::Line:
            if (ShopLineItem* line = shop->EquippedLine(); line && _lineRenderer)
                _lineRenderer->SetMaterial(line->Data.MaterialPath);
            return;
        case ShopDataType::Skin:
            if (ShopSkinItem* skin = shop->EquippedSkin()) {
                for (const auto& sprite : _skinRenderer)
                    if (sprite) sprite->color = skin->Data.SkinColor;
                // The sprites above are tinted whether or not there is a skeleton ready to take
                // the skin.
                if (_skeletonAnimationRoom && _skeletonAnimationRoom->IsReady())
                    _skeletonAnimationRoom->SetSkin(skin->Data.SkinName);
            }
            return;
        case ShopDataType::Hat:
            if (ShopHatItem* hat = shop->EquippedHat();
                hat && _skeltonAnimation && _skeltonAnimation->IsReady())
                _skeltonAnimation->SetAttachment(StickManPart::HatSlot, hat->Data.AttachmentName);
            return;
        case ShopDataType::Weapon:
            return ShowWeapon();
    }
}

void ShopListenEvent::ShowWeapon() {
    ShopPopup* shop = ShopPopup::Current();
    ShopWeaponItem* weapon = shop ? shop->FindWeapon(SectionSettings::CurrentWeaponActive()) : nullptr;
    // These checks come before anything is replaced, so a failed look-up or an empty path also
    // leaves the held weapon alone.
    if (!weapon || weapon->Data.WeaponTemplatePath.empty() || !_weaponParent) return;
    // A template that does not load leaves the weapon in hand.
    engine::SceneObject* held =
        engine::Templates::Instantiate(weapon->Data.WeaponTemplatePath, _weaponParent.get());
    if (!held) return;
    // The old weapon goes only once its successor exists; the first time there is none to destroy.
    if (_currentWeapon) scene().Destroy(_currentWeapon.get());
    _currentWeapon = held;
    auto* hinge = _weaponParent->gameObject()->GetComponent<engine::HingeJoint2D>();
    auto* body = _currentWeapon->GetComponent<engine::RigidBody2D>();
    // The holder's hinge has to follow the swap, or it would stay tied to the body of the
    // destroyed weapon. A holder without a hinge, or a weapon without a body, is left unjoined.
    if (hinge && body) hinge->SetConnectedBody(body);
}

ENGINE_REGISTER_COMPONENT(ShopListenEvent)

}  // namespace game
