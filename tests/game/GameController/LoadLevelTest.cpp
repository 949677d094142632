// Loading puzzle levels into the game scene: what the screens show, what replaces what, and the offers
// and advertisements that follow.
#include <gtest/gtest.h>

#include "game/GameController/GameSceneFixture.h"
#include "game/Shop/ShopUnlockItem.h"
#include "game/UI/Popup/GamePlay.h"
#include "game/Utils/SectionSettings.h"

namespace game::test {
namespace {

// Stands in for a shop that still has a video item to offer.
struct OfferingUnlockItem : ShopUnlockItem {
    // Counts the calls of CanOpen, to show that the question is put even on levels where no offer
    // opens.
    int asked = 0;
    // With the answer fixed at yes, only the level number decides whether the popup opens.
    bool CanOpen() override {
        ++asked;
        return true;
    }
};

using LoadLevelTest = GameSceneTest;

TEST_F(LoadLevelTest, BuildsTheLevelUnderTheParentAndPutsTheScreensInPlay) {
    WriteLevel(1);
    WriteLevel(2);
    Boot();
    controller->LoadLevel(1);
    // This reference turns false once its object is destroyed, so it can be tested after the
    // second load without touching a dead object.
    engine::Ref<engine::SceneObject> first = Level()->gameObject();
    h.Step();
    h.log().Clear();

    controller->LoadLevel(2);
    // The checks wait for a frame, so that the old level is gone and the parent has a single child
    // again.
    h.Step();

    EXPECT_FALSE(first) << "the previous level is destroyed";
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->transform()->parent(), Find("Levels")->transform());
    EXPECT_EQ(Find("Levels")->transform()->childCount(), 1);
    EXPECT_TRUE(Level()->blockPlay);
    EXPECT_EQ(controller->currentLevelID, 2);
    EXPECT_EQ(ui->currentState, UIController::State::Play);
    EXPECT_EQ(ui->gamePlay->txtShowLv->text(), "LEVEL 2");
    // The scene starts with these three buttons disabled and the two objects below inactive, so
    // the load must have switched them on.
    EXPECT_TRUE(ui->gamePlay->btnBack->enabled());
    EXPECT_TRUE(ui->gamePlay->btnReply->enabled());
    EXPECT_TRUE(ui->gamePlay->btnSkip->enabled());
    EXPECT_TRUE(Active("Canvas/Hint"));
    EXPECT_TRUE(Active("Canvas/Skip"));
    // The log pads the number to two digits, while the template's path does not: Level/lv2.
    EXPECT_TRUE(h.log().Contains("Load Level 02"));
}

TEST_F(LoadLevelTest, AMissingTemplateSaysWhereAndChangesNothing) {
    WriteLevel(1);
    Boot();
    controller->LoadLevel(1);
    h.Step();
    // The win leaves the state at None and moves the current level on, while the label still says
    // LEVEL 1. A failed load that touched any of the three would therefore show.
    controller->DoWin();
    h.Advance(1);
    LevelContent* shown = Level();
    const int current = controller->currentLevelID;  // advanced by the win screen
    h.log().Clear();

    // One past the last of the 170 levels, and no template was written for it.
    controller->LoadLevel(171);
    h.Step();

    // Stops the test if the line is not there, before Lines()[0] is read below.
    ASSERT_EQ(h.log().Count("Level/lv171"), 1);
    EXPECT_EQ(h.log().Lines().size(), 1u);
    EXPECT_EQ(h.log().Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(Level(), shown);
    EXPECT_EQ(controller->currentLevelID, current);
    EXPECT_EQ(ui->currentState, UIController::State::None);
    EXPECT_EQ(ui->gamePlay->txtShowLv->text(), "LEVEL 1");
}

struct OfferRow {
    int level;
    bool opens;
};

class UnlockOffer : public GameSceneTest, public testing::WithParamInterface<OfferRow> {};

// The levels that open the offer leave 3 when divided by 5: 3, 8, 13 and 23 do, while 5 leaves 0
// and 24 leaves 4.
TEST_P(UnlockOffer, OpensHalfASecondAfterLevelThreeAndEveryFifthAfterIt) {
    const OfferRow& row = GetParam();
    WriteLevel(row.level);
    Boot();
    engine::SceneObject* popup = Find("Canvas/ShopUnlockItem");
    auto* offer = popup->AddComponent<OfferingUnlockItem>();
    // Swapped in before the load, because LoadLevel asks the offer straight away.
    ui->shopUnlockItem = offer;

    controller->LoadLevel(row.level);
    EXPECT_EQ(offer->asked, 1) << "asked on every load, so it draws its candidates anew";
    // The delay is 0.5 s: at 0.45 s the popup must still be closed, and at 0.55 s it must be open
    // if the level calls for it.
    h.Advance(0.45f);
    EXPECT_FALSE(popup->activeSelf());
    h.Advance(0.1f);
    EXPECT_EQ(popup->activeSelf(), row.opens);
}

INSTANTIATE_TEST_SUITE_P(Levels, UnlockOffer,
                         testing::Values(OfferRow{3, true}, OfferRow{8, true}, OfferRow{13, true},
                                         OfferRow{23, true}, OfferRow{5, false}, OfferRow{24, false}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(LoadLevelTest, NothingToOfferKeepsTheOfferClosedAtLevelThree) {
    WriteLevel(3);
    Boot();
    controller->LoadLevel(3);
    h.Advance(1);
    EXPECT_FALSE(Active("Canvas/ShopUnlockItem"));
}

// The first two numbers are what is stored, the third the level the controller must start with.
struct StoredLevelRow {
    const char* name;
    int current, last, expected;
};

class StoredCurrentLevel : public GameSceneTest, public testing::WithParamInterface<StoredLevelRow> {};

TEST_P(StoredCurrentLevel, OutsideTheLevelsReadsAsTheLastLevelClampedWithOneWarning) {
    const StoredLevelRow row = GetParam();
    SectionSettings::SetFirstOpen(false);
    SectionSettings::SetCurrentLevel(row.current);
    SectionSettings::SetLastLevel(row.last);
    // Only the expected level has a template, so starting with another one would also fail the
    // load below.
    WriteLevel(row.expected);
    Boot();
    EXPECT_EQ(controller->currentLevelID, row.expected);
    EXPECT_EQ(h.log().Count("Stored current level " + std::to_string(row.current)), 1);

    controller->LoadLevel(controller->currentLevelID);  // what Play does
    h.Step();
    ASSERT_NE(Level(), nullptr) << "Play opens a level";
    EXPECT_FALSE(h.log().Contains("cannot be loaded"));
}

// The levels run from 1 to 170. A stored 500 is outside, so the last level is taken: 900 is cut to
// 170, and -2 is raised to 1.
INSTANTIATE_TEST_SUITE_P(Levels, StoredCurrentLevel,
                         testing::Values(StoredLevelRow{"Zero", 0, 7, 7},
                                         StoredLevelRow{"Negative", -3, 12, 12},
                                         StoredLevelRow{"PastTheEnd", 500, 170, 170},
                                         StoredLevelRow{"LastAlsoOutOfRange", 500, 900, 170},
                                         StoredLevelRow{"LastBelowOne", 0, -2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two stored levels differ, so reading 9 shows that the last level, 12, did not replace it.
TEST_F(LoadLevelTest, AStoredCurrentLevelInRangeIsReadAsItIsWithoutAWarning) {
    SectionSettings::SetFirstOpen(false);
    SectionSettings::SetCurrentLevel(9);
    SectionSettings::SetLastLevel(12);
    Boot();
    EXPECT_EQ(controller->currentLevelID, 9);
    EXPECT_FALSE(h.log().Contains("Stored current level"));
}

struct WinRow {
    int level;
    int interstitials;
};

class DoWin : public GameSceneTest, public testing::WithParamInterface<WinRow> {};

TEST_P(DoWin, StopsPlayAsksForAnInterstitialFromLevelFourAndOpensTheWinScreen) {
    const WinRow& row = GetParam();
    WriteLevel(row.level);
    Boot();
    controller->LoadLevel(row.level);
    h.Step();
    // Cleared after the load, so only advertisements asked for by DoWin are counted.
    h.log().Clear();

    controller->DoWin();

    // No frame runs between DoWin and these checks, so they cover what it does at once; the win
    // screen comes 0.5 s later.
    EXPECT_EQ(ui->currentState, UIController::State::None);
    EXPECT_FALSE(Active("Canvas/Hint"));
    EXPECT_FALSE(Active("Canvas/Skip"));
    EXPECT_EQ(h.log().Count("Show Interstitial Ad"), row.interstitials) << "asked at once, not delayed";
    h.Advance(0.45f);
    EXPECT_FALSE(Active("Canvas/WinPopup"));
    h.Advance(0.1f);
    EXPECT_TRUE(Active("Canvas/WinPopup"));
    EXPECT_FALSE(Active("Canvas/GamePlay"));
}

// The two levels on either side of the limit: 3 asks for no advertisement, 4 for one.
INSTANTIATE_TEST_SUITE_P(Levels, DoWin, testing::Values(WinRow{3, 0}, WinRow{4, 1}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(LoadLevelTest, ReplayOnTheWinScreenOfTheLastLevelReloadsIt) {
    store.SetInt("FirstOpenKey", 0);
    store.SetInt("LastLevelKey", 170);
    store.SetInt("CurrentLevelKey", 170);
    WriteLevel(170);
    Boot();
    controller->LoadLevel(170);
    // Elsewhere this moves the current level on by one, and a replay has to return to the level
    // just won. At 170 there is no next level and the number stays, so going back one would ask
    // for 169, which has no template here.
    controller->NextLevelData();
    controller->RePlayOnWin();
    h.Step();
    EXPECT_EQ(controller->currentLevelID, 170);
    EXPECT_EQ(Level()->name(), "lv170");
}

}  // namespace
}  // namespace game::test
