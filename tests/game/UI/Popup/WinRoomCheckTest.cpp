// When the next buttons of the win screen lead through the room screen first: every 250 coins earned
// (500 after the first visit), once when level 30 has just been won, never by coins once every room item
// is owned.
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/GameScreensFixture.h"
#include "game/UI/Room/RoomPopup.h"

namespace game::test {
namespace {

// A player who owns every piece of furniture.
struct FurnishedRoom : RoomPopup {
    // The room check asks this virtual method, so the answer can be forced without buying a single
    // item.
    bool IsUnlockAll() override { return true; }
};

struct RoomRow {
    const char* name;
    int coins;           // the balance at start: coins earned count from it
    bool visitedBefore;  // FirstOpenRoom
    bool justWonLevel30;
    bool everythingOwned;
    bool opens;
    bool secondRoom;
};

using WinRoomTest = GameScreensTest;

class WinRoomCheck : public GameScreensTest, public testing::WithParamInterface<RoomRow> {};

TEST_P(WinRoomCheck, DecidesWhetherTheRoomComesBeforeTheNextLevel) {
    const RoomRow& row = GetParam();
    Start([&] {
        SectionSettings::SetNumberOfCoin(row.coins);
        SectionSettings::SetFirstOpenRoom(row.visitedBefore);
    });
    RoomPopup* room = ui->roomPopup.get();
    if (row.everythingOwned) {
        auto* furnished = Find("RoomPopup")->AddComponent<FurnishedRoom>();
        furnished->container = furnished->gameObject();
        ui->roomPopup = room = furnished;
    }
    WinLevel();
    // This must come after the win, which stores its own progress and would otherwise overwrite
    // it. A stored 31 means level 30 is the one just won.
    if (row.justWonLevel30) SectionSettings::SetLastLevel(31);
    Advance(1.1f);
    Press("WinPopup/BtnNext");
    Advance(CoinFlightTime + FadeTime);

    // The check comes before the win's coins are added. With a start of 200 it sees 200 and goes
    // on to the next level; had the 50 been counted already, 250 would have opened the room.
    EXPECT_EQ(Active("RoomPopup"), row.opens);
    EXPECT_EQ(Active("WinPopup"), false);
    EXPECT_EQ(Active("GamePlay"), !row.opens);
    EXPECT_EQ(room->OpenRoom2, row.secondRoom);
    EXPECT_EQ(room->OpenGameplayWhenClose, row.opens);
    if (row.opens) {
        // Opening the room marks the first visit as made, which raises the next threshold from 250
        // to 500.
        EXPECT_TRUE(SectionSettings::FirstOpenRoom());
        EXPECT_EQ(controller->TotalCoinEarned, 50) << "set back to 0, then the win's 50";
    }
    if (row.justWonLevel30) {
        EXPECT_TRUE(SectionSettings::OpenRoomAtLV30());
    }
}

// Rows are chosen so that one rule decides each: 300 lies between the two thresholds, 900 is past
// both but everything is owned, and the level 30 row has no coins, so only the level can open the
// room there.
INSTANTIATE_TEST_SUITE_P(
    Cases, WinRoomCheck,
    testing::Values(RoomRow{"FirstVisitAt250", 250, false, false, false, true, false},
                    RoomRow{"NotYetAt200", 200, false, false, false, false, false},
                    RoomRow{"LaterVisitsWaitFor500", 300, true, false, false, false, false},
                    RoomRow{"LaterVisitAt500", 500, true, false, false, true, false},
                    RoomRow{"FurnishedNeverByCoins", 900, false, false, true, false, false},
                    RoomRow{"Level30OpensTheSecondRoom", 0, true, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WinRoomTest, FiftyCoinsEarnedAfterTheCheckOpenTheRoomAtTheNextWin) {
    // The first check sees 200 and keeps the room shut, then the win pays 50. The second check
    // finds the full 250 and opens it.
    Start([] { SectionSettings::SetNumberOfCoin(200); });
    WinLevel();
    Advance(1.1f);
    Press("WinPopup/BtnNext");
    Advance(CoinFlightTime + FadeTime);
    ASSERT_TRUE(Active("GamePlay"));
    WinLevel();
    Advance(1.1f);
    Press("WinPopup/BtnNext");
    Advance(CoinFlightTime + FadeTime);
    EXPECT_TRUE(Active("RoomPopup"));
}

TEST_F(WinRoomTest, ClosingTheRoomTheCheckOpenedGoesOnToTheNextLevel) {
    Start([] { SectionSettings::SetNumberOfCoin(250); });
    WinLevel();
    Advance(1.1f);
    Press("WinPopup/BtnNext");
    Advance(CoinFlightTime + FadeTime);
    ASSERT_TRUE(Active("RoomPopup"));
    // The level is only switched off, not destroyed, so it can be shown again when the room was
    // entered from the win screen's own button.
    EXPECT_FALSE(Level()->gameObject()->activeSelf()) << "the won level hides behind the room";
    Press("RoomPopup/BtnBack");
    Advance(FadeTime);
    EXPECT_FALSE(Active("RoomPopup"));
    EXPECT_FALSE(Active("WinPopup"));
    EXPECT_TRUE(Active("GamePlay"));
    EXPECT_EQ(ui->gamePlay->txtShowLv->text(), "LEVEL 2");
}

TEST_F(WinRoomTest, TheRoomButtonOfTheWinScreenComesBackToIt) {
    Start([] { SectionSettings::SetNumberOfCoin(120); });
    WinLevel();
    Press("WinPopup/BtnRoom");
    Advance(FadeTime);
    ASSERT_TRUE(Active("RoomPopup"));
    // Visiting the room by its button also starts the count again: the 120 coins held no longer
    // bring the next automatic visit closer.
    EXPECT_EQ(controller->TotalCoinEarned, 0);
    Press("RoomPopup/BtnBack");
    // Checked with no wait after the press: this way back happens at once, while going on to the
    // next level needs a fade.
    EXPECT_TRUE(Active("WinPopup"));
    EXPECT_TRUE(Level()->gameObject()->activeSelf());
    EXPECT_EQ(controller->currentLevelID, 2) << "no level change until next is pressed";
}

}  // namespace
}  // namespace game::test
