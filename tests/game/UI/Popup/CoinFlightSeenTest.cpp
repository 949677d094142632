// Coins are seen landing: at every icon's landing the counter is on screen and nothing but the flying
// icons is drawn over it — no fade, no screen that hid it, no popup's dimming — wherever the flight
// starts. The player taps through the UI ray cast.
#include <set>
#include <string>

#include "engine/ui/UiImage.h"
#include "game/Shop/ShopScreenFixture.h"
#include "game/UI/Gacha/GachaController.h"
#include "game/UI/Gacha/GachaPopup.h"
#include "game/Utils/FlyViewManager.h"

namespace game::test {
namespace {

class CoinFlightSeen : public ShopScreenTest {
  protected:
    // What hides the counter from the player now, or "" when it is in plain sight.
    std::string Hiding() {
        engine::SceneObject* counter = ui->coinsGroup.get();
        if (!counter->activeInHierarchy()) return "the counter is hidden";
        if (ui->fadeScreen->gameObject()->activeInHierarchy() && ui->fadeScreen->alpha() > 0.01f)
            return "the fade covers it";
        // Over the counter: what comes after it under the canvas, but for the icons and the bottom strip.
        static const std::set<std::string> harmless = {"FlyView", "Toast", "CaptureOverlay"};
        engine::Transform* canvas = counter->transform()->parent();
        for (int i = counter->transform()->GetSiblingIndex() + 1; i < canvas->childCount(); ++i) {
            engine::SceneObject* above = canvas->GetChild(i)->gameObject();
            if (above->activeInHierarchy() && !harmless.count(above->name()))
                return above->name() + " covers it";
        }
        return "";
    }
    // Runs until the flight is over, checking at every landing; the number of landings seen.
    int WatchFlight(float seconds = 3) {
        FlyViewManager* fly = ui->flyViewManager.get();
        int landed = 0;
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) {
            const int before = fly->pulses();
            Step();
            if (fly->pulses() == before) continue;
            ++landed;
            EXPECT_EQ(Hiding(), "") << "at landing " << landed;
        }
        return landed;
    }
    void Tap(const std::string& path) { ASSERT_TRUE(h().PressButton("Canvas/" + path)) << path; }
};

TEST_F(CoinFlightSeen, AfterNextTheCoinsLandBeforeTheScreenFades) {
    Start();
    WinLevel();
    Advance(1.1f);
    Tap("WinPopup/BtnNext");
    EXPECT_EQ(WatchFlight(), 8);
    EXPECT_TRUE(Active("GamePlay"));
    EXPECT_EQ(controller->currentLevelID, 2);
    EXPECT_FALSE(ui->coinsGroup->activeInHierarchy()) << "the level hides it again";
}

TEST_F(CoinFlightSeen, TheRewardedCoinsLandBeforeTheRoomOpens) {
    Start();
    Advance(2);  // the advertisements are loaded
    WinLevel();
    Tap("WinPopup/BtnRewardNext");
    WatchAd();
    EXPECT_EQ(WatchFlight(), 8);
    EXPECT_TRUE(Active("RoomPopup")) << "250 coins reach the first visit";
}

TEST_F(CoinFlightSeen, TheCoinScreensCoinsLandOverItsDimming) {
    StartOnHome();
    Advance(2);
    Tap("CoinsGroup");
    Step();
    ASSERT_TRUE(Active("ShopCoinPopup"));
    EXPECT_NE(Hiding(), "") << "dimmed with the rest while nothing flies";
    Tap("ShopCoinPopup/Card/BtnFreeAds");
    WatchAd();
    EXPECT_GT(WatchFlight(), 0);
    Advance(1);
    EXPECT_NE(Hiding(), "") << "back under the dimming";
}

TEST_F(CoinFlightSeen, TheGachaOpenedFromTheShopFliesIntoAShownCounter) {
    StartOnHome();
    Advance(2);
    Tap("Home/BtnShop");
    Advance(1);
    SelectTab("TabHats");
    Tap("ShopPopup/Card/Hats/Hat7");
    Step();
    ASSERT_TRUE(Active("GachaPopup"));
    auto& pieces = ui->gachaPopup->gachaController->wheelPieces;
    for (size_t i = 0; i < pieces.size(); ++i) pieces[i].chance = i == 2 ? 100.f : 0.f;  // 40 coins
    Tap("GachaPopup/Card/PanelStart/BtnSpin");
    WatchAd();
    Advance(GachaController::kSpinDuration + GachaPopup::kHighlightTime + 0.6f);
    ASSERT_TRUE(Active("GachaPopup/Card/ResultCoin"));
    Tap("GachaPopup/Card/ResultCoin/BtnCollect");
    EXPECT_EQ(WatchFlight(), 8);
    Advance(1);
    EXPECT_TRUE(Active("ShopPopup"));
    EXPECT_FALSE(ui->coinsGroup->activeInHierarchy()) << "the shop hides it again";
}

}  // namespace
}  // namespace game::test
