#pragma once
// The shop of spring lines, skins and hats, a screen over the home screen or over a level. It owns the
// catalogue of these three families (the entries in its template, entry 0 of each owned by everybody),
// the unlocked lists and the equipped items, stored in the saved settings the moment they change.
// Equipping goes through ChangeLine / ChangeSkin / ChangeHat, which unlock the item too and tell every
// wearer on screen at once through the item's event.
//
// For the daily reward, the gacha and the offers: LockedLines / LockedSkins / LockedHats list the items
// still locked of one unlock way, Find* give an item's entry (its icon, colour, paths), Change* unlock
// and equip. The weapon records of the catalogue sit here too (shopWeaponItems), for the weapon shop and
// the fighters' weapon wearers.
#include <set>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/sdk/NativeAdSlot.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "game/Shop/ShopHatItem.h"
#include "game/Shop/ShopLineItem.h"
#include "game/Shop/ShopSkinItem.h"
#include "game/Shop/ShopWeaponItem.h"

namespace game {

class UnlockRandomItem;

class ShopPopup : public engine::Component {
  public:
    static constexpr float kOpenFade = 0.5f;

    engine::Ref<engine::CanvasGroup> container;
    std::vector<engine::Ref<ShopLineItem>> shopLineItem;
    std::vector<engine::Ref<ShopSkinItem>> shopSkinItem;
    std::vector<engine::Ref<ShopHatItem>> shopHatItems;
    std::vector<engine::Ref<ShopWeaponItem>> shopWeaponItems;

    std::vector<LineType> ListLineActives;
    std::vector<SkinType> ListSkinActives;
    std::vector<HatType> ListHatActives;
    engine::Ref<ShopLineItem> CurrentLine;
    engine::Ref<ShopSkinItem> CurrentSkin;
    engine::Ref<ShopHatItem> CurrentHat;

    engine::Ref<engine::Toggle> _lineToggle, _skinToggle, _hatToggle;
    engine::Ref<engine::SceneObject> _lineTab, _skinTab, _hatTab;
    // The flag OnOpen was given: true when opened from the in-level controls.
    bool isOpenOnMainMenu = false;
    engine::Ref<UnlockRandomItem> _unlockRandomItem;
    engine::Ref<engine::sdk::NativeAdSlot> nativeAd;

    // The shop of the game scene (the screen controller's), or null.
    static ShopPopup* Current();

    // Once, when the screen controller is created, before any wearer asks for the equipped items.
    void InitData();
    void OnOpen(bool openOnMainMenu);
    void OnClose();
    void OnToggleChange(bool isOn);

    void ChangeLine(LineType type);
    void ChangeSkin(SkinType type);
    void ChangeHat(HatType type);
    // Unlocks and equips the special hat and the special skin together.
    void UnlockSpecialItem();

    // True for a gacha or special item, which the offers never give away.
    bool IsLineTypeBonusAndCoin(LineType type);
    bool IsSkinTypeBonusAndCoin(SkinType type);
    bool IsHatTypeBonusAndCoin(HatType type);

    // The first entry of the type, else (after one error line naming it) entry 0.
    ShopLineItem* FindLine(LineType type);
    ShopSkinItem* FindSkin(SkinType type);
    ShopHatItem* FindHat(HatType type);
    ShopWeaponItem* FindWeapon(WeaponType type);
    // The equipped entries; before InitData, the entries of the stored types.
    ShopLineItem* EquippedLine();
    ShopSkinItem* EquippedSkin();
    ShopHatItem* EquippedHat();

    std::vector<LineType> LockedLines(ShopItemUnlockType way);
    std::vector<SkinType> LockedSkins(ShopItemUnlockType way);
    std::vector<HatType> LockedHats(ShopItemUnlockType way);
    // Every entry of the family is unlocked.
    bool LinesComplete() const { return ListLineActives.size() >= shopLineItem.size(); }
    bool SkinsComplete() const { return ListSkinActives.size() >= shopSkinItem.size(); }
    bool HatsComplete() const { return ListHatActives.size() >= shopHatItems.size(); }

    void Awake() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("container", &ShopPopup::container);
        f.Field("shopLineItem", &ShopPopup::shopLineItem);
        f.Field("shopSkinItem", &ShopPopup::shopSkinItem);
        f.Field("shopHatItems", &ShopPopup::shopHatItems);
        f.Field("shopWeaponItems", &ShopPopup::shopWeaponItems);
        f.Field("_lineToggle", &ShopPopup::_lineToggle);
        f.Field("_skinToggle", &ShopPopup::_skinToggle);
        f.Field("_hatToggle", &ShopPopup::_hatToggle);
        f.Field("_lineTab", &ShopPopup::_lineTab);
        f.Field("_skinTab", &ShopPopup::_skinTab);
        f.Field("_hatTab", &ShopPopup::_hatTab);
        f.Field("_unlockRandomItem", &ShopPopup::_unlockRandomItem);
        f.Field("nativeAd", &ShopPopup::nativeAd);
        f.Method("OnClose", &ShopPopup::OnClose);
        f.Method("OnToggleChange", &ShopPopup::OnToggleChange);
    }

  private:
    void UpdateLines();
    void UpdateSkins();
    void UpdateHats();

    std::set<std::string> reported_;  // missing entries already named in the log
};

}  // namespace game
