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

// Plays the gacha through the game's own buttons and simulated time, then checks what the player
// gets: coins, the active hat or weapon, the visible panels and the log. Tests start on the home
// screen, open the gacha and mostly spin it. The helpers build on each other: Spin ends the moment
// the strip stops, and SpinToResult goes on past the highlight until the result panel is up. The
// live wheel is shared state, so chances changed by a test hold for its later spins.
class GachaScreen : public ShopScreenTest {
  protected:
    GachaPopup* Popup() { return ui->gachaPopup.get(); }
    GachaController* Wheel() { return Popup()->gachaController.get(); }
    // Every later draw gives piece `index`.
    void Only(int index) {
        // Writes into the live wheel, so tests call it after StartOnHome. With one weight of 100
        // and the rest 0 the draw has a single outcome, until a chance is changed again.
        auto& pieces = Wheel()->wheelPieces;
        for (size_t i = 0; i < pieces.size(); ++i)
            pieces[i].chance = static_cast<int>(i) == index ? 100.f : 0.f;
    }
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
        // Exactly the slide's length: the highlight is just starting here, and callers count their
        // own waits from this moment.
        Advance(GachaController::kSpinDuration);
    }
    // Spins and waits for the result panel to be fully up.
    void SpinToResult() {
        Spin();
        // The 0.6 seconds give the result panel time to grow to full size.
        Advance(GachaPopup::kHighlightTime + 0.6f);
    }
    int Coins() { return SectionSettings::NumberOfCoin(); }
    float Scale(const std::string& path) { return Find(path)->transform()->localScale().x; }
    // A higher sibling index is drawn later and so lies on top; two indexes compare only under the
    // same parent.
    int CounterPlace() { return ui->coinsGroup->transform()->GetSiblingIndex(); }
    int GachaPlace() { return Popup()->transform()->GetSiblingIndex(); }
};

TEST_F(GachaScreen, TheStripStopsWithTheDrawnPieceUnderTheMarkerAndHighlightsIt) {
    StartOnHome();
    Open();
    engine::Random::SetSeed(7);
    Spin();
    // The drawn piece is read back from the log: the text after the seven characters of "index :"
    // is its number, so "index :4" gives 4. Without such a line -1 stays, and the assertion stops
    // the test before the cast to size_t.
    int index = -1;
    for (const engine::LogLine& line : log().Lines())
        if (line.text.starts_with("index :")) index = std::stoi(line.text.substr(7));
    ASSERT_GE(index, 0);
    Step();
    const RewardGacha* piece = Wheel()->wheelPieces[static_cast<size_t>(index)].rewardGacha.get();
    const float marker = Find("GachaPopup/Card/PanelCaseSimulor/MarkerLine")->transform()->position().x;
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
    // Calls the tap handler directly, so the refusal is tested in the handler itself and not in
    // the button being hidden.
    Popup()->OnClickGacha();
    Advance(1);
    EXPECT_FALSE(AdShowing());
    EXPECT_EQ(log().Count("index :"), 1);
    EXPECT_FALSE(Active("GachaPopup/Card/BtnClose")) << "no way out until the result";
    Advance(GachaController::kSpinDuration + GachaPopup::kHighlightTime);
    EXPECT_TRUE(Active("GachaPopup/Card/BtnClose"));
}

TEST_F(GachaScreen, CollectingACoinPieceOfFortyAddsFortyWithAFlightOverTheRaisedCounter) {
    StartOnHome();
    Open();
    Only(2);
    ASSERT_EQ(Wheel()->wheelPieces[2].rewardGacha->amount, 40);
    // Taken before the spin, because the counter is already raised when the result shows.
    const int place = CounterPlace();
    SpinToResult();
    ASSERT_TRUE(Active("GachaPopup/Card/ResultCoin"));
    EXPECT_EQ(Popup()->resultTextCoins->text(), "40");
    EXPECT_GT(CounterPlace(), GachaPlace()) << "the counter is drawn above the gacha during the flight";
    const int coins = Coins();
    Press("GachaPopup/Card/ResultCoin/BtnCollect");
    EXPECT_EQ(Coins(), coins + 40);
    EXPECT_TRUE(ui->isFlyingCoin);
    // A second press during the flight must not pay again: 40 coins, not 80.
    Press("GachaPopup/Card/ResultCoin/BtnCollect");
    Advance(3);
    EXPECT_EQ(Coins(), coins + 40) << "collected once";
    EXPECT_FALSE(ui->isFlyingCoin);
    EXPECT_EQ(CounterPlace(), place);
    EXPECT_FALSE(Active("GachaPopup/Card/ResultCoin"));
    EXPECT_TRUE(Active("GachaPopup/Card/PanelStart"));
}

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
    EXPECT_EQ(Coins(), coins + 80);
    Advance(3);
    EXPECT_TRUE(Active("GachaPopup/Card/PanelStart"));
    // Doubling scaled the collect button to 0; it has to be back at 1, or the next coin result
    // would show without it.
    EXPECT_NEAR(Scale("GachaPopup/Card/ResultCoin/BtnCollect"), 1, 1e-4f);
}

TEST_F(GachaScreen, ATakenGachaHatIsUnlockedWornAndShownUnlockedInTheShop) {
    StartOnHome();
    Open();
    Only(1);
    const HatType hat = Wheel()->wheelPieces[1].rewardGacha->_shopHatItem.Type;
    // Both conditions have to hold before the spin: a hat already in the list would make the count
    // of 1 further down prove nothing.
    ASSERT_EQ(Shop()->FindHat(hat)->Data.UnlockType, ShopItemUnlockType::Gacha);
    ASSERT_EQ(std::count(Shop()->ListHatActives.begin(), Shop()->ListHatActives.end(), hat), 0);
    SpinToResult();
    ASSERT_TRUE(Active("GachaPopup/Card/ResultItem"));
    EXPECT_FALSE(Active("GachaPopup/Card/ResultCoin"));
    EXPECT_EQ(Popup()->resultImageItem->sprite(), Wheel()->wheelPieces[1].rewardGacha->spriteReward);
    Press("GachaPopup/Card/ResultItem/BtnTake");
    EXPECT_EQ(SectionSettings::CurrentHatActive(), hat);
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

// Closing the screen on a result collects it, as soon as the result shows and while its panel still grows.
struct CloseOnResult {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
    // must differ in each row.
    const char* name;
    int piece;             // 1: the gacha hat, 2: the coin piece of 40
    float afterHighlight;  // seconds after the highlight ends
};

class GachaCloseOnResult : public GachaScreen, public testing::WithParamInterface<CloseOnResult> {};

TEST_P(GachaCloseOnResult, CollectsThePrizeAndTheNextOpeningStartsAfresh) {
    StartOnHome();
    Open();
    Only(GetParam().piece);
    const RewardGacha* prize = Wheel()->wheelPieces[static_cast<size_t>(GetParam().piece)].rewardGacha.get();
    const int coins = Coins();
    const int place = CounterPlace();
    Spin();
    Advance(GachaPopup::kHighlightTime + GetParam().afterHighlight);
    ASSERT_TRUE(Active("GachaPopup/Card/BtnClose"));
    Press("GachaPopup/Card/BtnClose");
    Step();
    EXPECT_FALSE(Active("GachaPopup"));
    if (prize->rewardType == RewardGacha::RewardType::Coin) {
        EXPECT_EQ(Coins(), coins + prize->amount);
    } else {
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(SectionSettings::CurrentHatActive(), prize->_shopHatItem.Type) << "unlocked and worn";
    }
    // Time for a coin flight to end although the popup is closed; the counter has to return to its
    // old place even then.
    Advance(3);
    EXPECT_EQ(CounterPlace(), place);
    Open();
    EXPECT_FALSE(Active("GachaPopup/Card/ResultCoin"));
    EXPECT_FALSE(Active("GachaPopup/Card/ResultItem"));
    Press("GachaPopup/Card/BtnClose");
    Step();
    // The second opening and closing must not collect the old prize again: piece 2 leaves the
    // balance 40 higher, not 80.
    if (prize->rewardType == RewardGacha::RewardType::Coin) {
        EXPECT_EQ(Coins(), coins + prize->amount) << "once";
    }
}

INSTANTIATE_TEST_SUITE_P(Prizes, GachaCloseOnResult,
                         testing::Values(CloseOnResult{"CoinsWhileThePanelGrows", 2, 0.05f},
                                         CloseOnResult{"CoinsOnTheFullPanel", 2, 0.6f},
                                         CloseOnResult{"HatWhileThePanelGrows", 1, 0.05f},
                                         CloseOnResult{"HatOnTheFullPanel", 1, 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The weapon piece once paid nothing: taking it unlocks and equips its weapon for the fights.
TEST_F(GachaScreen, ATakenWeaponIsUnlockedAndEquippedAndThenReadsOwned) {
    StartOnHome();
    Open();
    auto& pieces = Wheel()->wheelPieces;
    // Searched by reward type, so the piece may move within the wheel; with several weapons the
    // last one is used. If there is none, -1 stays and the assertion below stops the test before
    // it serves as an index.
    int weapon = -1;
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].rewardGacha->rewardType == RewardGacha::RewardType::Weapon)
            weapon = static_cast<int>(i);
    ASSERT_GE(weapon, 0);
    const WeaponType type = pieces[static_cast<size_t>(weapon)].rewardGacha->_shopWeaponItem.Type;
    ASSERT_NE(type, WeaponType::Normal);
    Only(weapon);
    SpinToResult();
    ASSERT_TRUE(Active("GachaPopup/Card/ResultItem"));
    Press("GachaPopup/Card/ResultItem/BtnTake");
    EXPECT_EQ(SectionSettings::CurrentWeaponActive(), type);
    const auto owned = SectionSettings::GetListWeaponActives();
    EXPECT_EQ(std::count(owned.begin(), owned.end(), type), 1);
    Advance(0.5f);
    // The chance is still 100 from Only; ownership takes precedence over it in the text.
    EXPECT_EQ(Wheel()->OddsText(weapon), "OWNED");
}

TEST_F(GachaScreen, AnOwnedItemIsNeverDrawnAndReadsOwnedAmongThePrizes) {
    StartOnHome();
    Open();
    auto& pieces = Wheel()->wheelPieces;
    const HatType hat = pieces[1].rewardGacha->_shopHatItem.Type;
    Only(1);
    SpinToResult();
    Press("GachaPopup/Card/ResultItem/BtnTake");  // the hat is now the player's
    Advance(0.5f);
    ASSERT_EQ(SectionSettings::CurrentHatActive(), hat);
    // The owned hat no longer counts in the total, so the coin piece holds 100 of 100 and reads
    // 100%, not 50%.
    pieces[2].chance = 100;  // the hat and the coin piece, even odds on paper
    Popup()->OnClose();
    Open();
    EXPECT_EQ(
        Find("GachaPopup/Card/PanelStart/PrizeList/Prize1")->GetComponent<RewardGacha>()->oddsText->text(),
        "OWNED");
    EXPECT_EQ(
        Find("GachaPopup/Card/PanelStart/PrizeList/Prize2")->GetComponent<RewardGacha>()->oddsText->text(),
        "100%");
    // If the hat could still come up at even odds, twelve coin results in a row would happen only
    // once in 4096 runs.
    for (int spin = 0; spin < 12; ++spin) {
        SpinToResult();
        ASSERT_TRUE(Active("GachaPopup/Card/ResultCoin")) << "spin " << spin;
        ASSERT_FALSE(Active("GachaPopup/Card/ResultItem")) << "spin " << spin << ": no NEW ITEM! for the hat";
        Press("GachaPopup/Card/ResultCoin/BtnCollect");
        // Lets the flight end and the start panel return, since the next round presses its spin
        // button.
        Advance(3);
    }
    EXPECT_EQ(log().Count("index :1"), 1) << "only the first, unowned draw";
}

TEST_F(GachaScreen, EveryPrizeShowsItsOdds) {
    StartOnHome();
    Open();
    Step();
    const auto& pieces = Wheel()->wheelPieces;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The strip cell and the prize list entry are separate views of one piece, tied by index:
        // pieces[3] is shown by Prize3. Both must agree with the wheel's own text.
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
    // The other way in: the home screen's gacha button is not pressed, only the locked hat's own
    // cell.
    Press("ShopPopup/Card/Hats/Hat7");
    Step();
    EXPECT_TRUE(Active("GachaPopup"));
}

}  // namespace
}  // namespace game::test
