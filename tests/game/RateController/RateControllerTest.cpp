// The rating popup at levels 7, 13 and 19: once per level, never after the store page.
#include "engine/sdk/UrlOpener.h"
#include "game/RateController/RateController.h"
#include "game/UI/Popup/GameScreensFixture.h"

namespace game::test {
namespace {

// Drives the rating popup through the real game screens: a test sets the current level, runs the
// rate check, waits out the popup's delay and looks at whether it is up. What was asked and
// answered is read back from the store under RateLevelKey and HasRateKey, so the order of the
// Offered calls within a test matters.
class RateTest : public GameScreensTest {
  protected:
    RateController* Rate() { return RateController::instance.get(); }
    RatePopup* Popup() { return Rate()->ratePopup.get(); }
    bool Offered(int level) {
        // Closes a popup left from an earlier call, so that the result tells of this check alone.
        Rate()->ratePopup->OnClose();
        controller->currentLevelID = level;
        Rate()->CheckRateStatus();
        // Longer than the half-second delay, so a false result means refused, not still pending.
        Advance(0.6f);
        return Active("RatePopup");
    }
    // Stars are numbered from 1 here but stored from 0: star 5 is _stars[4].
    void TapStar(int number) { Popup()->_stars[static_cast<size_t>(number - 1)]->OnClick(); }
};

TEST_F(RateTest, OpensHalfASecondAfterTheCheckOnceAtEachOfTheThreeLevels) {
    StartOnHome();
    controller->currentLevelID = 7;
    Rate()->CheckRateStatus();
    Advance(0.45f);
    EXPECT_FALSE(Active("RatePopup"));
    // 0.45 s and 0.1 s make 0.55 s, just past the delay.
    Advance(0.1f);
    EXPECT_TRUE(Active("RatePopup"));
    EXPECT_EQ(store().GetInt("RateLevelKey"), 7) << "asked, once the popup is up";
    Advance(0.4f);
    EXPECT_TRUE(ui->panelPopup->gameObject()->activeSelf()) << "the screen behind is dimmed";
    for (const auto& star : Popup()->_stars) EXPECT_FALSE(star->lit());

    EXPECT_FALSE(Offered(7)) << "asked once at level 7";
    EXPECT_FALSE(Offered(8));
    EXPECT_TRUE(Offered(13));
    EXPECT_EQ(store().GetInt("RateLevelKey"), 13);
    // The stored level is 13 by now, so 7 is refused although it is a rating level.
    EXPECT_FALSE(Offered(7)) << "never back to an earlier level";
}

TEST_F(RateTest, FiveStarsAndRateOpenTheStorePageAndItIsNeverAskedAgain) {
    StartOnHome();
    engine::sdk::UrlOpener::ClearOpened();
    ASSERT_TRUE(Offered(7));
    TapStar(5);
    // The count holds the tapped star's index, so five stars read as 4.
    EXPECT_EQ(Popup()->_rateStarCount, 4);
    for (const auto& star : Popup()->_stars) EXPECT_TRUE(star->lit());
    EXPECT_TRUE(Popup()->_btnRate->activeSelf());
    Press("RatePopup/Card/BtnRateArea/BtnRate");
    Advance(0.15f);
    EXPECT_FALSE(Active("RatePopup"));
    EXPECT_EQ(engine::sdk::UrlOpener::Opened().size(), 1u);
    EXPECT_EQ(store().GetInt("HasRateKey"), 1);
    // Level 13 does ask when HasRateKey is still 0, as the few-stars test shows.
    EXPECT_FALSE(Offered(13));
    EXPECT_FALSE(Offered(19));
}

class RateFewStars : public RateTest, public testing::WithParamInterface<int> {};

TEST_P(RateFewStars, CloseWithoutTheStoreAndAskAgainAtTheNextLevel) {
    StartOnHome();
    engine::sdk::UrlOpener::ClearOpened();
    ASSERT_TRUE(Offered(7));
    TapStar(GetParam());
    EXPECT_FALSE(Active("RatePopup"));
    EXPECT_TRUE(engine::sdk::UrlOpener::Opened().empty());
    EXPECT_EQ(store().GetInt("HasRateKey"), 0);
    EXPECT_TRUE(Offered(13));
}

INSTANTIATE_TEST_SUITE_P(Stars, RateFewStars, testing::Values(1, 2, 3));

TEST_F(RateTest, TheWinScreenBeforeLevelSevenAsks) {
    Start([] {
        SectionSettings::SetLastLevel(6);
        SectionSettings::SetCurrentLevel(6);
    });
    // Winning level 6 must lead to the check for level 7, with no direct call to CheckRateStatus
    // here.
    WinLevel();
    Advance(0.6f);
    EXPECT_TRUE(Active("RatePopup"));
    EXPECT_EQ(store().GetInt("RateLevelKey"), 7);
}

}  // namespace
}  // namespace game::test
