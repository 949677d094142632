// The coin screen: opened from the coin counter, 50 coins for a watched rewarded advertisement and
// nothing for a skipped one; it cannot close while the coins fly.
#include "game/UI/Popup/GameScreensFixture.h"
#include "game/UI/Popup/Home.h"
#include "game/UI/Popup/ShopCoinPopup.h"

namespace game::test {
namespace {

class ShopCoinPopupTest : public GameScreensTest {
  protected:
    void Open() {
        Press("CoinsGroup");
        Advance(0.4f);
        ASSERT_TRUE(Active("ShopCoinPopup"));
    }
    void AskForCoins() {
        Press("ShopCoinPopup/Card/BtnFreeAds");
        Advance(0.15f);  // the button's pulse
    }
};

TEST_F(ShopCoinPopupTest, AWatchedAdPaysFiftyCoinsThatFlyIntoTheCounter) {
    StartOnHome([] { SectionSettings::SetNumberOfCoin(20); });
    Open();
    EXPECT_FALSE(ui->home->nativeAd->gameObject()->activeSelf()) << "the home screen's native ad hides";
    AskForCoins();
    WatchAd();
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 70);
    EXPECT_TRUE(ui->isFlyingCoin);
    Press("ShopCoinPopup/Card/BtnClose");
    Advance(0.15f);
    EXPECT_TRUE(Active("ShopCoinPopup")) << "it stays while coins fly";
    Advance(1.5f);
    EXPECT_EQ(ui->coinText->text(), "70");
    Press("ShopCoinPopup/Card/BtnClose");
    Advance(0.15f);
    EXPECT_FALSE(Active("ShopCoinPopup"));
    EXPECT_TRUE(ui->home->nativeAd->gameObject()->activeSelf());
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 70);
}

TEST_F(ShopCoinPopupTest, ASkippedAdPaysNothing) {
    StartOnHome([] { SectionSettings::SetNumberOfCoin(20); });
    Open();
    AskForCoins();
    CloseAdEarly();
    Advance(1);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 20);
    EXPECT_FALSE(ui->isFlyingCoin);
}

}  // namespace
}  // namespace game::test
