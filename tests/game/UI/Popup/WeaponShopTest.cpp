// The weapon shop: the first weapon is always unlocked, picking a weapon unlocks and equips it for good,
// and the fighter's hand holds the equipped weapon.
#include <gtest/gtest.h>

#include "game/Player/StickManPart.h"
#include "game/Shop/ShopGameSpecial.h"
#include "game/Shop/ShopListenEvent.h"
#include "game/Shop/ShopWeaponItem.h"
#include "game/UI/Popup/FightScreensFixture.h"

namespace game::test {
namespace {

using WeaponShopTest = FightScreensTest;

TEST_F(WeaponShopTest, TheFirstWeaponIsUnlockedAndEquippedOnAFreshStart) {
    StartOnHome();
    ShopGameSpecial* shop = ui->shopGameSpecialPopup.get();
    EXPECT_EQ(shop->ListWeaponActives, std::vector<WeaponType>{WeaponType::Normal});
    EXPECT_EQ(SectionSettings::GetListWeaponActives(), std::vector<WeaponType>{WeaponType::Normal});
    ASSERT_NE(shop->CurrentWeapon, nullptr);
    EXPECT_EQ(shop->CurrentWeapon->Data.Type, WeaponType::Normal);
}

TEST_F(WeaponShopTest, PickingAWeaponStoresItAndArmsTheFighter) {
    StartBonus();
    ShopGameSpecial* shop = ui->shopGameSpecialPopup.get();
    ShopListenEvent* holder = nullptr;  // the fighter listens for its hat too
    for (ShopListenEvent* listener : Player()->gameObject()->GetComponentsInChildren<ShopListenEvent>())
        if (listener->_dataType == ShopDataType::Weapon) holder = listener;
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->_currentWeapon, nullptr);
    EXPECT_EQ(holder->_currentWeapon->name(), "Normal");
    shop->ChangeWeapon(WeaponType::Weapon3);
    Step();
    EXPECT_EQ(SectionSettings::CurrentWeaponActive(), WeaponType::Weapon3);
    EXPECT_EQ(SectionSettings::GetListWeaponActives(),
              (std::vector<WeaponType>{WeaponType::Normal, WeaponType::Weapon3}));
    ASSERT_NE(holder->_currentWeapon, nullptr);
    EXPECT_EQ(holder->_currentWeapon->name(), "Weapon3");
    EXPECT_EQ(holder->_weaponParent->childCount(), 1) << "the old weapon is gone";
    // Tapping a locked video weapon asks for an advertisement and unlocks only after its reward.
    shop->OnOpen();
    Press("ShopGameSpecial/Card/Weapon1");
    EXPECT_EQ(SectionSettings::CurrentWeaponActive(), WeaponType::Weapon3);
    WatchAd();
    EXPECT_EQ(SectionSettings::CurrentWeaponActive(), WeaponType::Weapon1);
    EXPECT_EQ(holder->_currentWeapon->name(), "Weapon1");
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// The hat bought and equipped in the shop is on the fighter's head in a fight, as on the puzzle stickman.
TEST_F(WeaponShopTest, TheFighterWearsTheEquippedHat) {
    StartBonus([] {
        SectionSettings::SetListHatActives({HatType::Normal, HatType::Hat5});
        SectionSettings::SetCurrentHatActive(HatType::Hat5);
    });
    Step();
    ASSERT_NE(Player(), nullptr);
    ASSERT_NE(Player()->_HeadAnim, nullptr);
    EXPECT_EQ(Player()->_HeadAnim->AttachmentName(StickManPart::HatSlot), "hair/shop/Hat5");
}

}  // namespace
}  // namespace game::test
