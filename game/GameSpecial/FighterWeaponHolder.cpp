/*
 * Keeps one weapon instance under the hand in step with the shop's choice. Start registers
 * UpdateWeapon for change events and also runs it once, so the hand is filled before the first
 * event. OnDestroy removes that same stored callback.
 */
#include "game/GameSpecial/FighterWeaponHolder.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/Event/EventDispacher.h"
#include "game/Event/EventName.h"
#include "game/Shop/ShopGameSpecial.h"
#include "game/UI/Popup/UIController.h"

namespace game {

void FighterWeaponHolder::Start() {
    handler_ = Callback<>(this, &FighterWeaponHolder::UpdateWeapon);
    EventDispacher<>::AddListener(EventName::On_Weapon_Changed, handler_);
    UpdateWeapon();
}

void FighterWeaponHolder::OnDestroy() {
    if (handler_) EventDispacher<>::RemoveListener(EventName::On_Weapon_Changed, handler_);
    handler_ = {};
}

void FighterWeaponHolder::UpdateWeapon() {
    UIController* ui = UIController::instance.get();
    ShopGameSpecial* shop = ui ? ui->shopGameSpecialPopup.get() : nullptr;
    // A missing UI or popup ends up as an empty path too, and the held weapon then stays.
    const std::string path = shop ? shop->CurrentWeaponTemplatePath() : std::string();
    if (path.empty()) return;
    engine::Transform* parent = _weaponParent ? _weaponParent.get() : transform();
    engine::SceneObject* weapon = engine::Templates::Instantiate(path, parent);
    if (!weapon) return;
    // The old weapon goes only once the new one exists, so a failed instantiation leaves the hand
    // armed.
    if (_currentWeapon) scene().Destroy(_currentWeapon.get());
    _currentWeapon = weapon;
    auto* joint = parent->gameObject()->GetComponent<engine::HingeJoint2D>();
    auto* body = weapon->GetComponent<engine::RigidBody2D>();
    if (joint && body) joint->SetConnectedBody(body);
}

ENGINE_REGISTER_COMPONENT(FighterWeaponHolder)

}  // namespace game
