/*
 * Drives the room-decoration screen and keeps its two saved lists of item IDs, owned and placed.
 * InitializeData finds the tabs and cells, then loads or seeds both lists; the badge check reads
 * the owned list, so it has to come later. Opening hides the home or win screen, remembers which
 * one, and builds a room through ChangeRoom; closing destroys that room and brings the remembered
 * screen back. ChangeItemOfRoom carries a choice into the lists, the save and the room on show.
 */
#include "game/UI/Room/RoomPopup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/GameController/GameController.h"
#include "game/Level/LevelContent.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/Home.h"
#include "game/UI/Popup/UIController.h"
#include "game/UI/Popup/WinPopup.h"
#include "game/Utils/SectionSettings.h"

namespace game {
namespace {

// Added up, the close button starts to grow at 0.5 + 0.1 = 0.6 after opening and reaches full size
// at 0.85.
constexpr float kCloseButtonDelay = 0.5f;
constexpr float kCloseButtonPause = 0.1f;
constexpr float kCloseButtonGrow = 0.25f;

engine::SceneObject* CurrentLevelObject() {
    GameController* game = GameController::instance.get();
    return game && game->currentLevel ? game->currentLevel->gameObject() : nullptr;
}

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void RoomPopup::Awake() {
    InitializeData();
}

// Runs its body once; a repeated call would replace the lists in memory with the saved ones. The
// views come first because the default items are read from the cells.
void RoomPopup::InitializeData() {
    if (initialized_) return;
    initialized_ = true;
    FindViews();
    for (const auto& cell : roomsCellView)
        if (cell) cell->owner = this;
    if (SectionSettings::FirstSetupRoom()) {
        ListRoomActives.clear();
        for (const auto& cell : roomsCellView)
            if (cell && cell->IsDefault) ListRoomActives.push_back(cell->CellID);
        SectionSettings::SetListRoomActives(ListRoomActives);
        ListRoomUnlocks = ListRoomActives;
        SectionSettings::SetListRoomUnlocks(ListRoomUnlocks);
        engine::Log::Info("First Room Setup");
    } else {
        ListRoomActives = SectionSettings::GetCurrentRoomActives();
        ListRoomUnlocks = SectionSettings::GetListRoomUnlocks();
        RepairLists();
    }
    OnToggleChange(false);
}

// Expects the views found and both lists loaded. The owned list is completed first, since an empty
// placement is then rebuilt from it.
void RoomPopup::RepairLists() {
    // Owning is never undone: the default items and every placed item stay owned, whatever was lost.
    size_t added = 0;
    auto own = [&](int id) {
        if (!Contains(ListRoomUnlocks, id)) ListRoomUnlocks.push_back(id), ++added;
    };
    for (const auto& cell : roomsCellView)
        if (cell && cell->IsDefault) own(cell->CellID);
    // Appends to the owned list while walking the placed one; they are separate vectors, so the
    // loop's iterators stay valid.
    for (int id : ListRoomActives) own(id);
    // An intact owned list is not written back.
    if (added > 0) {
        SectionSettings::SetListRoomUnlocks(ListRoomUnlocks);
        engine::Log::Warning("ListRoomUnlockKey lacked " + std::to_string(added) +
                             " owned room items (the default and the placed ones); added them back");
    }
    if (!ListRoomActives.empty()) return;
    // No placement to read: each group shows the item of it the player got last (the default when none was
    // bought), which is the one most likely placed.
    for (const auto& group : roomGroups) {
        if (!group) continue;
        // The owned list grows at its end, so a higher index means a later purchase. With owned
        // {3, 7, 5} and a group of cells 3, 5 and 9, item 3 is at 0, 5 at 2 and 9 is absent, so 5
        // is chosen.
        int chosen = -1;
        std::ptrdiff_t latest = -1;
        for (const auto& cell : group->RoomCells) {
            if (!cell) continue;
            auto at = std::find(ListRoomUnlocks.begin(), ListRoomUnlocks.end(), cell->CellID);
            if (at != ListRoomUnlocks.end() && at - ListRoomUnlocks.begin() > latest) {
                latest = at - ListRoomUnlocks.begin();
                chosen = cell->CellID;
            }
        }
        // Still -1 when nothing in the group is owned; that group then gets no placed item.
        if (chosen >= 0) ListRoomActives.push_back(chosen);
    }
    SectionSettings::SetListRoomActives(ListRoomActives);
    engine::Log::Warning("CurrentRoomDataKey held no placed room items; placed the " +
                         std::to_string(ListRoomActives.size()) + " owned items bought last in each group");
}

// The tabs and cells are whatever the screen's generator laid out (inactive pages included): the scene
// names the screen, not each of its cells.
void RoomPopup::FindViews() {
    roomGroups.clear();
    roomsCellView.clear();
    if (!container) return;
    for (RoomGroupCellView* group : container->GetComponentsInChildren<RoomGroupCellView>(true))
        roomGroups.emplace_back(group);
    for (RoomCellView* cell : container->GetComponentsInChildren<RoomCellView>(true))
        roomsCellView.emplace_back(cell);
}

// The argument is ignored: each group reads its own toggle, so setup can call this too.
void RoomPopup::OnToggleChange(bool) {
    for (const auto& group : roomGroups)
        if (group) group->HandleToggle();
    UpdateAllCells();
}

void RoomPopup::UpdateAllCells() {
    for (const auto& cell : roomsCellView)
        if (cell) cell->UpdateUI();
}

void RoomPopup::OnOpen() {
    // Clears the flags of the previous opening. OpenRoom2 is left alone, because it is set
    // beforehand and read at the end of this method.
    isOpenFromHome = isOpenFromWin = OpenGameplayWhenClose = false;
    UIController* ui = UIController::instance.get();
    if (ui && ui->home && ui->home->gameObject()->activeSelf())
        isOpenFromHome = true;
    else if (ui && ui->winPopup && ui->winPopup->gameObject()->activeSelf())
        isOpenFromWin = true;
    Show(container, true);
    if (isOpenFromHome) {
        ui->home->OnClose();
    } else if (isOpenFromWin) {
        ui->winPopup->gameObject()->SetActive(false);
        // The level stays inactive while the room is shown over the win screen; OnClose activates
        // it again.
        if (engine::SceneObject* level = CurrentLevelObject()) level->SetActive(false);
    }
    if (btnClose) {
        engine::Transform* close = btnClose->transform();
        // Stops a growth left over from an earlier opening, which would otherwise work against the
        // reset to zero.
        engine::Tweens::KillTarget(close);
        close->SetLocalScale({0, 0, 0});
        Delay(kCloseButtonDelay,
              [close] { engine::Tweens::Scale(close, 1, kCloseButtonGrow).SetDelay(kCloseButtonPause); });
    }
    ChangeRoom(OpenRoom2 ? 2 : 1);
}

void RoomPopup::OnClickClose() {
    OnClose();
}

void RoomPopup::OnClose() {
    Show(container, false);
    DestroyRoom();
    UIController* ui = UIController::instance.get();
    if (isOpenFromHome && ui && ui->home) {
        ui->home->OnOpen();
    } else if (isOpenFromWin && ui && ui->winPopup) {
        ui->winPopup->gameObject()->SetActive(true);
        if (engine::SceneObject* level = CurrentLevelObject()) level->SetActive(true);
        // Comes after the win screen and the level are active again.
        if (OpenGameplayWhenClose) ui->winPopup->NextLevel();
    }
    Show(unlockLv30, false);
    if (SoundManager* sound = SoundManager::instance.get()) sound->StopCurrentSound();
    OpenRoom2 = false;
}

// Both references are cleared at once, since the scene removes the object only at the end of the
// frame. ChangeRoom would otherwise take the dying room for the current one and return early.
void RoomPopup::DestroyRoom() {
    if (currentRoomObject) scene().Destroy(currentRoomObject.get());
    currentRoom = nullptr;
    currentRoomObject = nullptr;
}

void RoomPopup::ChangeRoom(int id) {
    // Asking for the room already shown keeps it, with its character and coins as they are.
    if (currentRoom && currentRoom->ID == id) return;
    DestroyRoom();
    if (roomParent) roomParent->SetLocalScale({RoomScale, RoomScale, RoomScale});
    std::string path = "Room/Room_" + std::to_string(id);
    if (engine::SceneObject* room = engine::Templates::Instantiate(path, roomParent.get())) {
        currentRoomObject = room;
        currentRoom = room->GetComponent<Room>();
        if (!currentRoom) engine::Log::Error("RoomPopup: the template " + path + " has no Room component");
    }
    // Follows the swap of currentRoom, so the cells refresh against the new room. If the template
    // could not be built, the tabs, arrows and title still switch.
    UpdateAllCells();
    bool living = id == 1;
    Show(room1Tab, living);
    Show(room2Tab, !living);
    Show(leftButton, !living);
    Show(rightButton, living);
    if (roomTittleText) roomTittleText->SetText(living ? "LIVING ROOM" : "BATHROOM");
}

// At last level 29 a missing bathroom item is skipped; at 30 it makes the result false. With no
// cells the result is true, which hides the badges.
bool RoomPopup::IsUnlockAll() {
    bool bothRooms = SectionSettings::LastLevel() >= BathroomLevel;
    for (const auto& cell : roomsCellView)
        if (cell && (bothRooms || cell->RoomID == 1) && !Contains(ListRoomUnlocks, cell->CellID))
            return false;
    return true;
}

// With 200 coins and an item still missing both badges show; with 199 they hide.
void RoomPopup::CheckNotifitaion(int coin) {
    bool shown = coin >= RoomCellView::Price && !IsUnlockAll();
    Show(btnNotification, shown);
    Show(btnNotificationWin, shown);
}

// Hiding the panel does not bring the tabs back; ChangeRoom sets them.
void RoomPopup::ShowHideUnlockLv30(bool isShow) {
    Show(unlockLv30, isShow);
    if (isShow) {
        Show(room1Tab, false);
        Show(room2Tab, false);
    }
}

// A cell of the other room is refused before anything is stored. Otherwise the item becomes owned
// if it was not, so payment has to be settled before this call.
void RoomPopup::ChangeItemOfRoom(RoomCellView* cell, bool isChoose) {
    if (!cell || !currentRoom || currentRoom->ID != cell->RoomID) return;
    if (!Contains(ListRoomUnlocks, cell->CellID)) {
        ListRoomUnlocks.push_back(cell->CellID);
        SectionSettings::SetListRoomUnlocks(ListRoomUnlocks);
    }
    // Keeps one placed item per group. With placed {1, 4, 9} and a group of 4, 5 and 6, choosing 5
    // leaves {1, 9}, then gives {1, 9, 5}. If the room has no item with this ID, nothing is
    // erased, and the check below prevents a duplicate.
    for (int id : currentRoom->GetItemsIDInsideGroup(cell->CellID)) std::erase(ListRoomActives, id);
    if (!Contains(ListRoomActives, cell->CellID)) ListRoomActives.push_back(cell->CellID);
    SectionSettings::SetListRoomActives(ListRoomActives);
    if (isChoose) currentRoom->ChangeItem(cell->CellID);
    UpdateAllCells();
}

ENGINE_REGISTER_COMPONENT(RoomPopup)

}  // namespace game
