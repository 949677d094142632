#pragma once
// The shipped game with the room screen open, on a pinned wall clock: presets for the coins, the level
// reached and the last coin collection, taps on the room's floor and furniture at world points, and
// counts of the coin icons lying about.
#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "game/UI/Popup/GameScreensFixture.h"
#include "game/UI/Room/Room.h"
#include "game/UI/Room/RoomCoinCollision.h"
#include "game/UI/Room/RoomPopup.h"
#include "game/Utils/PinnedClock.h"

namespace game::test {

class RoomTest : public GameScreensTest {
  protected:
    RoomTest() { clock.SetNow(now); }

    // Home, then the room screen through the home screen's room button.
    void OpenRoom(int coins, int lastLevel, int minutesSinceClaim = 0, bool room2 = false) {
        StartOnHome([&] {
            SectionSettings::SetNumberOfCoin(coins);
            SectionSettings::SetLastLevel(lastLevel);
            SectionSettings::SetCurrentLevel(std::min(lastLevel, 30));
            SectionSettings::SetRoomCoinLastClaimed(At(-minutesSinceClaim));
        });
        popup = ui->roomPopup.get();
        ASSERT_NE(popup, nullptr);
        popup->OpenRoom2 = room2;
        Press("Home/BtnRoom");
        ASSERT_TRUE(h().RunUntil([&] { return popup->currentRoom != nullptr; }, 2));
        // Before the room's first frame: a character that walks over the first icons would spoil counts.
        if (holdCharacter)
            room()->Player->gameObject()->GetComponent<engine::CircleCollider2D>()->SetEnabled(false);
        Advance(0.8f);  // the cover lifted: taps reach the room
        ASSERT_TRUE(Active("RoomPopup"));
    }
    bool holdCharacter = false;  // the character collects nothing unless a test lets it
    Room* room() { return popup->currentRoom.get(); }
    // The local clock `minutes` from the pinned now.
    DateTime At(int minutes) { return DateTime::LocalAt(now + std::chrono::minutes(minutes)); }
    void MoveClock(int minutes) {
        now += std::chrono::minutes(minutes);
        clock.SetNow(now);
    }
    int CoinIcons() { return static_cast<int>(h().scene().FindObjectsOfType<RoomCoinCollision>().size()); }
    RoomCellView* Cell(int id) {
        for (const auto& cell : popup->roomsCellView)
            if (cell && cell->CellID == id) return cell.get();
        ADD_FAILURE() << "no cell " << id;
        return nullptr;
    }
    RoomItem* Item(int id) {
        for (const auto& item : room()->items)
            if (item && item->ID == id) return item.get();
        ADD_FAILURE() << "no item " << id;
        return nullptr;
    }
    void TapWorld(engine::Vec3 world) {
        engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        h().Tap({s.x, s.y});
    }

    PinnedClock clock{"UTC0"};
    std::chrono::system_clock::time_point now = PinnedClock::Utc(2026, 6, 1, 12, 0, 0);
    RoomPopup* popup = nullptr;
};

}  // namespace game::test
