// The native-ad slots of the shipped screens: each holds an ad exactly while its screen is up and nothing
// covers it — one slot at a time under a popup that has its own, and the slot under a popup back with a
// fresh ad once the popup is gone. The player taps through the UI ray cast.
#include <string>
#include <vector>

#include "engine/sdk/NativeAdSlot.h"
#include "game/Shop/ShopPopup.h"
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/GameScreensFixture.h"
#include "game/UI/Popup/Home.h"

namespace game::test {
namespace {

class NativeAdSlots : public GameScreensTest {
  protected:
    void Tap(const std::string& path) { ASSERT_TRUE(h().PressButton("Canvas/" + path)) << path; }
    // Every slot of the canvas that holds a loaded ad.
    std::vector<std::string> Filled() {
        std::vector<std::string> names;
        for (engine::sdk::NativeAdSlot* slot : h().scene().FindObjectsOfType<engine::sdk::NativeAdSlot>(true))
            if (slot->filled())
                names.push_back(slot->gameObject()->transform()->parent()->gameObject()->name());
        return names;
    }
    void Wait(float seconds) {
        Advance(seconds);
        SettleServices();
    }
};

TEST_F(NativeAdSlots, TheShopOverALevelHoldsTheOnlyAdAndTheLevelsComesBackAfter) {
    StartOnHome();
    Tap("Home/BtnPlay");
    Wait(3);
    ASSERT_EQ(Filled(), std::vector<std::string>{"GamePlay"});
    Tap("GamePlay/BtnShop");
    Wait(engine::sdk::NativeAdSlot::kCoveredRelease + 1.5f);
    ASSERT_TRUE(Active("ShopPopup"));
    EXPECT_FALSE(ui->gamePlay->nativeAd->filled()) << "covered by the shop";
    EXPECT_TRUE(ui->shopPopup->nativeAd->filled());
    Tap("ShopPopup/Card/BtnClose");
    Wait(3);
    EXPECT_EQ(Filled(), std::vector<std::string>{"GamePlay"});
}

TEST_F(NativeAdSlots, TheHomeSlotIsBackAfterEveryPopupThatHidOrCoveredIt) {
    StartOnHome();
    Wait(2);
    ASSERT_TRUE(ui->home->nativeAd->filled());
    struct Way {
        const char* open;
        const char* close;
    };
    for (const Way& way :
         {Way{"Home/BtnDailyReward", "DailyReward/Card/BtnClose"},
          Way{"Home/BtnShop", "ShopPopup/Card/BtnClose"}, Way{"CoinsGroup", "ShopCoinPopup/Card/BtnClose"}}) {
        Tap(way.open);
        Wait(engine::sdk::NativeAdSlot::kCoveredRelease + 1);
        EXPECT_FALSE(ui->home->nativeAd->filled()) << "under " << way.open;
        Tap(way.close);
        Wait(3);
        EXPECT_TRUE(ui->home->nativeAd->filled()) << "after " << way.close;
        EXPECT_TRUE(ui->home->nativeAd->gameObject()->activeInHierarchy()) << "after " << way.close;
    }
}

}  // namespace
}  // namespace game::test
