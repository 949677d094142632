// The bathroom before level 30: the room shows as it stands, dimmed under the lock panel, with nobody in
// it; from level 30 on it is the living room's equal. The player taps through the UI ray cast.
#include "game/UI/Popup/GameScreensFixture.h"
#include "game/UI/Room/Room.h"
#include "game/UI/Room/RoomPopup.h"

namespace game::test {
namespace {

class LockedBathroom : public GameScreensTest, public testing::WithParamInterface<int> {};

TEST_P(LockedBathroom, ShowsTheRoomDimmedWithReachLevelThirtyUntilThen) {
    const int level = GetParam();
    StartOnHome([level] {
        SectionSettings::SetLastLevel(level);
        SectionSettings::SetCurrentLevel(level);
        SectionSettings::SetOpenRoomAtLV30(true);
    });
    ASSERT_TRUE(h().PressButton("Canvas/Home/BtnRoom"));
    Advance(FadeTime + 1.5f);
    ASSERT_TRUE(h().PressButton("Canvas/RoomPopup/BtnRight"));
    Advance(1);
    Room* room = ui->roomPopup->currentRoom.get();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->ID, 2);
    const bool locked = level < RoomPopup::BathroomLevel;
    EXPECT_TRUE(room->container->activeInHierarchy()) << "the room is drawn either way";
    EXPECT_EQ(Active("RoomPopup/Panel/UnlockLv30"), locked);
    EXPECT_EQ(Active("RoomPopup/Panel/UnlockLv30/RoomDim"), locked) << "dimmed while locked";
    EXPECT_EQ(room->Player->gameObject()->activeInHierarchy(), !locked) << "nobody in a locked room";
}

INSTANTIATE_TEST_SUITE_P(Levels, LockedBathroom, testing::Values(10, 29, 30, 45));

}  // namespace
}  // namespace game::test
