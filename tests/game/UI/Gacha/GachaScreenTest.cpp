// The gacha screen in the shipped game: a spin for a rewarded advertisement, the coin result (collect,
// or double for a second advertisement), the item result (unlocked and worn through the shop), and the
// shop's locked gacha items leading here.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/Shop/ShopScreenFixture.h"
#include "game/UI/Gacha/GachaController.h"
#include "game/UI/Gacha/GachaPopup.h"

namespace game::test {
namespace {

// Drives the gacha through its buttons in the running game: open from home, spin for an
// advertisement, wait for the strip and its highlight, then collect, double, take or close. Only()
// has to run before the spin, because the piece is drawn when the spin begins. The helpers advance
// the clock by the controller's and popup's own constants, so the tests follow a change of those
// times. Coins, shop lists and the place of the coin counter are compared with values read earlier
// in the same test.
class GachaScreen : public ShopScreenTest {
  protected:
    GachaPopup* Popup() { return ui->gachaPopup.get(); }
    GachaController* Wheel() { return Popup()->gachaController.get(); }
    // Every later draw gives piece `index`.
    void Only(int index) {
        // The draw is weighted by chance, so a single piece with a weight above zero is certain to
        // come.
        auto& pieces = Wheel()->wheelPieces;
        for (size_t i = 0; i < pieces.size(); ++i)
            pieces[i].chance = static_cast<int>(i) == index ? 100.f : 0.f;
    }
    // The assertion ends only this helper, not the test that called it.
    void Open() {
        Press("Home/BtnGacha");
        Step();
        ASSERT_TRUE(Active("GachaPopup/Card/PanelStart"));
    }
    // Spins for an advertisement watched to its end and waits for the strip to stop.
    void Spin() {
        Press("GachaPopup/Card/PanelStart/BtnSpin");
        WatchAd();
        ASSERT_TRUE(Active("GachaPopup/Card/PanelCaseSimulor"));
        // Stops at the end of the slide, with the highlight still to come, so that the strip can
        // be inspected.
        Advance(GachaController::kSpinDuration);
    }
    // Spins and waits for the result panel to be fully up.
    void SpinToResult() {
        Spin();
        // The extra 0.6 seconds let the result panel finish appearing before its buttons are
        // pressed.
        Advance(GachaPopup::kHighlightTime + 0.6f);
    }
    int Coins() { return SectionSettings::NumberOfCoin(); }
    // The collect button is put away by scaling it to zero, so its active state would not tell
    // whether it can be seen.
    float Scale(const std::string& path) { return Find(path)->transform()->localScale().x; }
    // Later siblings are drawn over earlier ones, so the counter lies on top when its index equals
    // LastPlace().
    int CounterPlace() { return ui->coinsGroup->transform()->GetSiblingIndex(); }
    int LastPlace() { return ui->coinsGroup->transform()->parent()->childCount() - 1; }
};

TEST_F(GachaScreen, TheStripStopsWithTheDrawnPieceUnderTheMarkerAndHighlightsIt) {
    StartOnHome();
    Open();
    engine::Random::SetSeed(7);
    Spin();
    int index = -1;
    // The drawn index is known only from the log. "index :" is seven characters long, so the rest
    // of the line is the number; the starting -1 shows that no draw was logged.
    for (const engine::LogLine& line : log().Lines())
        if (line.text.starts_with("index :")) index = std::stoi(line.text.substr(7));
    ASSERT_GE(index, 0);
    Step();
    const RewardGacha* piece = Wheel()->wheelPieces[static_cast<size_t>(index)].rewardGacha.get();
    const float marker = Find("GachaPopup/Card/PanelCaseSimulor/MarkerLine")->transform()->position().x;
    // World positions are compared, since the cell and the marker have different parents.
    EXPECT_NEAR(piece->transform()->position().x, marker, 0.01f);
    EXPECT_TRUE(piece->ImageChoice->activeSelf());
    Advance(GachaPopup::kHighlightTime + 0.6f);
    EXPECT_FALSE(piece->ImageChoice->activeSelf());
    EXPECT_FALSE(Active("GachaPopup/Card/PanelCaseSimulor"));
}

TEST_F(GachaScreen, ASpinTapDuringASpinStartsNothing) {
    StartOnHome();
    Open();
    Press("GachaPopup/Card/PanelStart/BtnSpin");
    WatchAd();
    // Called on the popup directly, so the guard in the handler is tested and not just the
    // button's state.
    Popup()->OnClickGacha();
    Advance(1);
    EXPECT_FALSE(AdShowing());
    EXPECT_EQ(log().Count("index :"), 1);
    EXPECT_FALSE(Active("GachaPopup/Card/BtnClose")) << "no way out until the result";
    // Together with the second already passed, this runs beyond both the slide and the highlight.
    Advance(GachaController::kSpinDuration + GachaPopup::kHighlightTime);
    EXPECT_TRUE(Active("GachaPopup/Card/BtnClose"));
}

TEST_F(GachaScreen, CollectingACoinPieceOfFortyAddsFortyWithAFlightOverTheRaisedCounter) {
    StartOnHome();
    Open();
    Only(2);
    ASSERT_EQ(Wheel()->wheelPieces[2].rewardGacha->amount, 40);
    // Read before the spin, because the counter has already been raised when the result appears
    // and must return to this place.
    const int place = CounterPlace();
    SpinToResult();
    ASSERT_TRUE(Active("GachaPopup/Card/ResultCoin"));
    EXPECT_EQ(Popup()->resultTextCoins->text(), "40");
    EXPECT_EQ(CounterPlace(), LastPlace()) << "the counter is drawn above the gacha during the flight";
    const int coins = Coins();
    Press("GachaPopup/Card/ResultCoin/BtnCollect");
    EXPECT_EQ(Coins(), coins + 40);
    EXPECT_TRUE(ui->isFlyingCoin);
    // A second tap while the coins are still flying must not pay another forty.
    Press("GachaPopup/Card/ResultCoin/BtnCollect");
    Advance(3);
    EXPECT_EQ(Coins(), coins + 40) << "collected once";
    EXPECT_FALSE(ui->isFlyingCoin);
    EXPECT_EQ(CounterPlace(), place);
    EXPECT_FALSE(Active("GachaPopup/Card/ResultCoin"));
    EXPECT_TRUE(Active("GachaPopup/Card/PanelStart"));
}

// An advertisement closed early pays nothing but leaves the result open, so doubling can be tried
// again. Plain collecting is not offered back after the first try.
TEST_F(GachaScreen, DoublingPaysTwiceTheCoinsOnlyAfterASecondCompletedAdvertisement) {
    StartOnHome();
    Open();
    Only(2);
    SpinToResult();
    const int coins = Coins();
    Press("GachaPopup/Card/ResultCoin/BtnDouble");
    CloseAdEarly();
    EXPECT_EQ(Coins(), coins) << "nothing for a skipped advertisement";
    EXPECT_EQ(Scale("GachaPopup/Card/ResultCoin/BtnCollect"), 0) << "the collect button stays away";
    EXPECT_TRUE(Active("GachaPopup/Card/ResultCoin"));

    Press("GachaPopup/Card/ResultCoin/BtnDouble");
    WatchAd();
    // Twice the piece's 40 coins, with no separate payment of the first forty.
    EXPECT_EQ(Coins(), coins + 80);
    Advance(3);
    EXPECT_TRUE(Active("GachaPopup/Card/PanelStart"));
    // The button's scale has to be restored, or the next coin result would have no visible collect
    // button.
    EXPECT_NEAR(Scale("GachaPopup/Card/ResultCoin/BtnCollect"), 1, 1e-4f);
}

TEST_F(GachaScreen, ATakenGachaHatIsUnlockedWornAndShownUnlockedInTheShop) {
    StartOnHome();
    Open();
    Only(1);
    const HatType hat = Wheel()->wheelPieces[1].rewardGacha->_shopHatItem.Type;
    // The test means something only if the hat is locked behind the gacha and not yet owned.
    ASSERT_EQ(Shop()->FindHat(hat)->Data.UnlockType, ShopItemUnlockType::Gacha);
    ASSERT_EQ(std::count(Shop()->ListHatActives.begin(), Shop()->ListHatActives.end(), hat), 0);
    SpinToResult();
    ASSERT_TRUE(Active("GachaPopup/Card/ResultItem"));
    EXPECT_FALSE(Active("GachaPopup/Card/ResultCoin"));
    EXPECT_EQ(Popup()->resultImageItem->sprite(), Wheel()->wheelPieces[1].rewardGacha->spriteReward);
    Press("GachaPopup/Card/ResultItem/BtnTake");
    EXPECT_EQ(SectionSettings::CurrentHatActive(), hat);
    // Exactly one entry: taking the hat both unlocks and wears it, and must not list it twice.
    EXPECT_EQ(std::count(Shop()->ListHatActives.begin(), Shop()->ListHatActives.end(), hat), 1);
    Advance(0.5f);
    EXPECT_TRUE(Active("GachaPopup/Card/PanelStart"));

    Popup()->OnClose();
    Press("Home/BtnShop");
    Advance(1);
    SelectTab("TabHats");
    EXPECT_FALSE(Shop()->FindHat(hat)->_gachaIcon->activeSelf());
    EXPECT_TRUE(Shop()->FindHat(hat)->_tickIcon->activeSelf());
}

// A result is paid only by its own buttons. Closing drops the forty coins, and Open() then asserts
// that the start panel is back.
TEST_F(GachaScreen, ClosingFromAResultGivesNothingAndTheNextOpeningStartsAfresh) {
    StartOnHome();
    Open();
    Only(2);
    const int coins = Coins();
    SpinToResult();
    Press("GachaPopup/Card/BtnClose");
    Step();
    EXPECT_FALSE(Active("GachaPopup"));
    EXPECT_EQ(Coins(), coins);
    Open();
    EXPECT_FALSE(Active("GachaPopup/Card/ResultCoin"));
}

// The strip cell and the prize in the list are separate objects for the same piece, matched by
// index, and both must show the wheel's own text. The figures themselves are not checked here.
TEST_F(GachaScreen, EveryPrizeShowsItsOdds) {
    StartOnHome();
    Open();
    Step();
    const auto& pieces = Wheel()->wheelPieces;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string expected = Wheel()->OddsText(static_cast<int>(i));
        EXPECT_EQ(pieces[i].rewardGacha->oddsText->text(), expected) << "strip cell " << i;
        auto* prize = Find("GachaPopup/Card/PanelStart/PrizeList/Prize" + std::to_string(i))
                          ->GetComponent<RewardGacha>();
        ASSERT_NE(prize, nullptr);
        EXPECT_EQ(prize->oddsText->text(), expected) << "prize " << i;
    }
}

TEST_F(GachaScreen, ALockedGachaItemInTheShopOpensTheGacha) {
    StartOnHome();
    Press("Home/BtnShop");
    Advance(1);
    SelectTab("TabHats");
    // The test relies on Hat7 being a gacha item that is still locked in a new game.
    Press("ShopPopup/Card/Hats/Hat7");
    Step();
    EXPECT_TRUE(Active("GachaPopup"));
}

}  // namespace
}  // namespace game::test
