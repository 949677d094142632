#pragma once
// The weapon shop of the fights: the unlocked weapons and the equipped one, both kept in the saved
// settings. Equipping raises "On_Weapon_Changed", on which every fighter's weapon holder re-arms.
// Open during a fight it pauses the newest bot and the fight screen's GameReady.
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Shop/WeaponType.h"

namespace game {

class ShopWeaponItem;

class ShopGameSpecial : public engine::Component {
  public:
    engine::Ref<engine::CanvasGroup> container;
    std::vector<engine::Ref<ShopWeaponItem>> shopWeaponItem;  // the first one is always unlocked
    std::vector<WeaponType> ListWeaponActives;
    engine::Ref<ShopWeaponItem> CurrentWeapon;

    void InitDataSpecial();
    void ChangeWeapon(WeaponType type);
    void OnOpen();
    void OnClose();
    bool IsOpen() const;
    // The equipped weapon's template, empty when none is equipped.
    std::string CurrentWeaponTemplatePath() const;

    template <class F>
    static void Describe(F& f) {
        f.Field("container", &ShopGameSpecial::container);
        f.Field("shopWeaponItem", &ShopGameSpecial::shopWeaponItem);
        f.Method("OnClose", &ShopGameSpecial::OnClose);
    }

  private:
    void RefreshEntries();
    void PauseNewestBot(bool paused);
};

}  // namespace game
