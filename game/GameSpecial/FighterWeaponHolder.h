#pragma once
// Holds the weapon shop's equipped weapon in a fighter's hand: on start and on every "On_Weapon_Changed"
// it replaces the held weapon with a fresh copy of the equipped weapon's template. When the hand carries a
// hinge joint and the weapon a body of its own, the joint takes the weapon as its connected body.
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "game/Event/Callback.h"

namespace game {

class FighterWeaponHolder : public engine::Component {
  public:
    engine::Ref<engine::Transform> _weaponParent;
    engine::Ref<engine::SceneObject> _currentWeapon;

    void Start() override;
    void OnDestroy() override;
    void UpdateWeapon();

    template <class F>
    static void Describe(F& f) {
        f.Field("_weaponParent", &FighterWeaponHolder::_weaponParent);
    }

  private:
    Callback<> handler_;
};

}  // namespace game
