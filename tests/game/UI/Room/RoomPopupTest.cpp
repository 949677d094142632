// The room screen: the default furniture of a first start, buying for coins or an advertisement and
// placing, the bathroom behind level 30, the badges, and the way back to the next level.
#include <algorithm>
#include <functional>

#include "game/UI/Room/RoomFixture.h"

namespace game::test {
namespace {

// The owned and placed lists are plain lists of item IDs in the order they were added, so a linear
// search is enough.
bool Has(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Living room IDs: 100 + 10 × group + n; n = 0 is the default item, odd n cost coins, even n an advert.
constexpr int kSofaBlue = 110, kSofaGreen = 111, kSofaPink = 112;

TEST_F(RoomTest, AFirstStartOwnsAndPlacesExactlyTheDefaultItems) {
    OpenRoom(0, 5);
    std::vector<int> defaults;
    // The cells of both rooms are walked, so the defaults of the bathroom are expected too. The
    // lists are compared whole, which also fixes their order to that of the cells.
    for (const auto& cell : popup->roomsCellView)
        if (cell->IsDefault) defaults.push_back(cell->CellID);
    EXPECT_EQ(SectionSettings::GetCurrentRoomActives(), defaults);
    EXPECT_EQ(SectionSettings::GetListRoomUnlocks(), defaults);
    EXPECT_EQ(Lines("First Room Setup"), 1);
    for (const auto& item : room()->items)
        EXPECT_EQ(item->gameObject()->activeSelf(), Has(defaults, item->ID)) << item->gameObject()->name();
    // Item IDs never repeat across the two rooms.
    std::vector<int> ids;
    for (const auto& cell : popup->roomsCellView) ids.push_back(cell->CellID);
    // Sorting puts equal IDs side by side, where one pass finds them. The IDs must be unique
    // because the owned and placed lists hold both rooms' items without naming the room.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_F(RoomTest, BuyingPlacesAtOnceAndAnOwnedCellPlacesForFree) {
    OpenRoom(450, 5);
    Cell(kSofaGreen)->OnCellClick();  // a coin item
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 250);
    EXPECT_TRUE(Item(kSofaGreen)->gameObject()->activeSelf());
    // A group shows one item at a time: placing the green sofa hides the blue one and takes it off
    // the placed list, while it stays owned.
    EXPECT_FALSE(Item(kSofaBlue)->gameObject()->activeSelf());
    EXPECT_TRUE(Has(SectionSettings::GetListRoomUnlocks(), kSofaGreen));
    EXPECT_TRUE(Has(SectionSettings::GetCurrentRoomActives(), kSofaGreen));
    EXPECT_FALSE(Has(SectionSettings::GetCurrentRoomActives(), kSofaBlue));
    // This object marks the cell whose item is placed, so it has to move with each change inside
    // the group.
    EXPECT_TRUE(Cell(kSofaGreen)->currentObj->activeSelf());
    EXPECT_FALSE(Cell(kSofaBlue)->currentObj->activeSelf());

    Cell(kSofaBlue)->OnCellClick();  // owned: placed again without cost
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 250);
    EXPECT_TRUE(Item(kSofaBlue)->gameObject()->activeSelf());
    EXPECT_FALSE(Item(kSofaGreen)->gameObject()->activeSelf());
    Cell(kSofaBlue)->OnCellClick();  // placed: nothing
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 250);
}

// The placed list lost or damaged (the owned list intact): the purchases stay, and each group shows the
// item of it bought last.
struct DamagedPlacement {
    // Used as the test's name, and by PrintTo when a case fails.
    const char* name;
    std::function<void(engine::PreferenceStore&)> damage;
};

// GoogleTest finds this by overload and prints the name. Without it a failing case would be shown
// as the raw bytes of the struct.
void PrintTo(const DamagedPlacement& damage, std::ostream* out) {
    *out << damage.name;
}

class RoomDamagedPlacement : public RoomTest, public testing::WithParamInterface<DamagedPlacement> {};

TEST_P(RoomDamagedPlacement, KeepsEveryPurchaseAndIsRebuiltFromWhatIsOwnedWithOneLine) {
    OpenRoom(450, 5);
    Cell(kSofaGreen)->OnCellClick();
    Cell(kSofaPink)->OnCellClick();  // an advert item
    WatchAd();
    // Green is now the sofa placed last, but pink is still the one bought last. This difference
    // lets the checks after the restart tell a rebuild from the owned list apart from a placement
    // that survived.
    Cell(kSofaGreen)->OnCellClick();  // owned: back to green
    const std::vector<int> owned = SectionSettings::GetListRoomUnlocks();
    ASSERT_TRUE(Has(owned, kSofaPink));
    const int coins = SectionSettings::NumberOfCoin();

    Restart([this] {
        SectionSettings::SetFirstOpen(false);
        // The damage is done before the new run reads its settings, just as it would meet a store
        // that was already broken.
        GetParam().damage(store());
    });
    Advance(LoadingTime);
    // The restart has built a new room screen, so the fixture's pointer to the old one must be
    // replaced before the helpers use it again.
    popup = ui->roomPopup.get();
    EXPECT_EQ(SectionSettings::GetListRoomUnlocks(), owned) << "no purchase lost";
    EXPECT_EQ(SectionSettings::NumberOfCoin(), coins);
    // Running the first setup here would put the default lists in place of the player's purchases.
    EXPECT_EQ(Lines("First Room Setup"), 0);
    EXPECT_EQ(log().Count("CurrentRoomDataKey held no placed room items"), 1);
    Press("Home/BtnRoom");
    ASSERT_TRUE(h().RunUntil([&] { return popup->currentRoom != nullptr; }, 2));
    Advance(0.5f);
    EXPECT_TRUE(Item(kSofaPink)->gameObject()->activeSelf()) << "the sofa bought last";
    EXPECT_FALSE(Item(kSofaBlue)->gameObject()->activeSelf());
    EXPECT_FALSE(Item(kSofaGreen)->gameObject()->activeSelf());
    EXPECT_TRUE(Cell(kSofaGreen)->lockObj && !Cell(kSofaGreen)->lockObj->activeSelf()) << "still owned";
    const std::vector<int> placed = SectionSettings::GetCurrentRoomActives();
    EXPECT_TRUE(Has(placed, kSofaPink));
    for (const auto& cell : popup->roomsCellView) {
        // Groups in which nothing was bought fall back to their default item. The blue sofa is
        // left out because the pink one has taken its group's place.
        if (cell->IsDefault && cell->CellID != kSofaBlue) {
            EXPECT_TRUE(Has(placed, cell->CellID)) << cell->CellID;
        }
    }
    // Still one line after the room was opened: the rebuilt list is in use and the repair does not
    // run a second time.
    EXPECT_EQ(log().Count("CurrentRoomDataKey held no placed room items"), 1);
}

// The cases change the placed key alone: removed, unreadable, of the wrong type, or holding no
// items. The owned list stays whole, and the rebuild depends on it.
INSTANTIATE_TEST_SUITE_P(
    Damage, RoomDamagedPlacement,
    testing::Values(
        DamagedPlacement{"Missing", [](engine::PreferenceStore& s) { s.DeleteKey("CurrentRoomDataKey"); }},
        DamagedPlacement{"NotBase64",
                         [](engine::PreferenceStore& s) { s.SetString("CurrentRoomDataKey", "%%"); }},
        DamagedPlacement{"AnInt", [](engine::PreferenceStore& s) { s.SetInt("CurrentRoomDataKey", 7); }},
        DamagedPlacement{"AnEmptyList",
                         [](engine::PreferenceStore& s) { s.SetString("CurrentRoomDataKey", "Ag=="); }}),
    [](const auto& info) { return std::string(info.param.name); });

class CoinPrice : public RoomTest, public testing::WithParamInterface<int> {};

TEST_P(CoinPrice, CoinItemsNeedTwoHundredCoins) {
    const int coins = GetParam();
    // The two balances sit on either side of the price: 200 buys the sofa and leaves 0, while 199
    // stays untouched and opens the coin screen.
    const bool bought = coins >= 200;
    OpenRoom(coins, 5);
    Cell(kSofaGreen)->OnCellClick();
    Step();
    EXPECT_EQ(Has(SectionSettings::GetListRoomUnlocks(), kSofaGreen), bought);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), bought ? coins - 200 : coins);
    EXPECT_EQ(Active("ShopCoinPopup"), !bought) << "the coin screen opens when the coins fall short";
    // The analytics events are read only after the services have settled, so that one still on its
    // way is counted.
    SettleServices();
    const auto sent = AnalyticsSent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Room_Buy_Sofa"), 1)
        << "sent whether or not it was bought";
}

INSTANTIATE_TEST_SUITE_P(Balances, CoinPrice, testing::Values(199, 200));

TEST_F(RoomTest, AnAdvertisedItemIsOwnedOnlyWhenTheAdvertisementIsWatched) {
    OpenRoom(0, 5);
    Advance(1.5f);  // the test advertisement loads
    Cell(kSofaPink)->OnCellClick();
    CloseAdEarly();
    EXPECT_FALSE(Has(SectionSettings::GetListRoomUnlocks(), kSofaPink));
    EXPECT_FALSE(Item(kSofaPink)->gameObject()->activeSelf());
    // Gives the next advertisement time to load after the first was closed, as the second tap
    // needs one ready to show.
    Advance(3);
    Cell(kSofaPink)->OnCellClick();
    WatchAd();
    EXPECT_TRUE(Has(SectionSettings::GetListRoomUnlocks(), kSofaPink));
    EXPECT_TRUE(Item(kSofaPink)->gameObject()->activeSelf());
}

class Bathroom : public RoomTest, public testing::WithParamInterface<int> {};

TEST_P(Bathroom, OpensAtLevelThirty) {
    const int level = GetParam();
    const bool open = level >= 30;
    // The last collection lies 60 minutes back, so coins are due and a count of none can only come
    // from the lock. The final argument opens the screen on the bathroom directly.
    OpenRoom(0, level, 60, true);
    Step(2);
    EXPECT_EQ(room()->ID, 2);
    EXPECT_EQ(Active("RoomPopup/Panel/UnlockLv30"), !open);
    EXPECT_TRUE(room()->container->activeSelf()) << "shown dimmed while locked";
    EXPECT_EQ(room()->Player->gameObject()->activeSelf(), open) << "nobody in a locked room";
    EXPECT_EQ(Active("RoomPopup/Panel/Room2Tab"), open);
    EXPECT_EQ(CoinIcons() > 0, open) << "coins only lie about in a room the player can use";
    // Owning every living-room item is everything below level 30, not from it.
    for (const auto& cell : popup->roomsCellView)
        if (cell->RoomID == 1) popup->ListRoomUnlocks.push_back(cell->CellID);
    // The list now holds the whole living room but not the bathroom. At 29 that is everything the
    // player could own, at 30 the bathroom's items are still to buy. The defaults are in the list
    // twice, which must not upset the answer.
    EXPECT_EQ(popup->IsUnlockAll(), !open);
}

INSTANTIATE_TEST_SUITE_P(Levels, Bathroom, testing::Values(29, 30));

TEST_F(RoomTest, BadgesShowWhileTheBalanceBuysSomethingNotYetOwned) {
    OpenRoom(0, 5);
    // The order switches the badges on, off and on again, so the test also shows that a falling
    // balance clears them. The amount is passed in directly; the stored balance stays 0.
    for (int coins : {200, 199, 5000}) {
        popup->CheckNotifitaion(coins);
        EXPECT_EQ(popup->btnNotification->activeSelf(), coins >= 200) << coins;
        EXPECT_EQ(popup->btnNotificationWin->activeSelf(), coins >= 200) << coins;
    }
    // With the items of both rooms owned there is nothing left to buy, and even 5000 coins must
    // not bring the badge back.
    for (const auto& cell : popup->roomsCellView) popup->ListRoomUnlocks.push_back(cell->CellID);
    popup->CheckNotifitaion(5000);
    EXPECT_FALSE(popup->btnNotification->activeSelf());
}

TEST_F(RoomTest, ArrowsSwitchRoomsAndClosingReturnsHome) {
    OpenRoom(0, 40);
    EXPECT_EQ(popup->roomTittleText->text(), "LIVING ROOM");
    // With two rooms an arrow shows only on the side where another room lies, so the pair swaps
    // when the bathroom opens.
    EXPECT_FALSE(Active("RoomPopup/BtnLeft"));
    Press("RoomPopup/BtnRight");
    Step();
    EXPECT_EQ(room()->ID, 2);
    EXPECT_EQ(popup->roomTittleText->text(), "BATHROOM");
    EXPECT_TRUE(Active("RoomPopup/BtnLeft"));
    EXPECT_FALSE(Active("RoomPopup/BtnRight"));
    Press("RoomPopup/BtnBack");
    Step();
    EXPECT_FALSE(Active("RoomPopup"));
    // Closing lets go of the room as well. The fixture relies on this pointer being set to know
    // that an opening has finished.
    EXPECT_EQ(popup->currentRoom, nullptr);
    EXPECT_TRUE(Active("Home"));
}

}  // namespace
}  // namespace game::test
