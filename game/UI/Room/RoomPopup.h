#pragma once
// The room-decoration screen over the home or the win screen: one of two isometric rooms (the living room,
// and the bathroom from level 30), its furniture cells by group, buying for 200 coins or a rewarded
// advertisement and placing, the arrows between the rooms, and the badges on the room buttons while the
// player can afford something not yet owned.
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/UI/Room/Room.h"
#include "game/UI/Room/RoomCellView.h"
#include "game/UI/Room/RoomGroupCellView.h"

namespace game {

class RoomPopup : public engine::Component {
  public:
    static constexpr int BathroomLevel = 30;
    static constexpr float RoomScale = 1.8f;

    engine::Ref<engine::SceneObject> container;
    engine::Ref<engine::Transform> roomParent;
    engine::Ref<engine::SceneObject> btnNotification, btnNotificationWin;
    engine::Ref<engine::Text> roomTittleText;
    engine::Ref<engine::SceneObject> unlockLv30;
    engine::Ref<engine::SceneObject> room1Tab, room2Tab;
    engine::Ref<engine::SceneObject> btnClose;
    // The screen's group tabs and item cells, in its order, found below the container when the lists load.
    std::vector<engine::Ref<RoomGroupCellView>> roomGroups;
    std::vector<engine::Ref<RoomCellView>> roomsCellView;
    engine::Ref<engine::SceneObject> leftButton, rightButton;
    std::vector<int> ListRoomActives, ListRoomUnlocks;
    engine::Ref<Room> currentRoom;
    engine::Ref<engine::SceneObject> currentRoomObject;
    bool isOpenFromHome = false;
    bool isOpenFromWin = false;
    // Closing continues to the next level (set by the win screen after OnOpen).
    bool OpenGameplayWhenClose = false;
    // The next opening starts in the bathroom (set by the win screen).
    bool OpenRoom2 = false;

    // The lists load before the first frame: the home screen asks for the badge at its own start.
    void Awake() override;
    void InitializeData();
    void OnOpen();
    void OnClickClose();
    void OnClose();
    void ChangeRoom(int id);
    void OnClickLeft() { ChangeRoom(1); }
    void OnClickRight() { ChangeRoom(2); }
    void OnToggleChange(bool isOn);
    // Every relevant item owned: both rooms from level 30, the living room before. Virtual so that tests can
    // stand in for a fully furnished player.
    virtual bool IsUnlockAll();
    void CheckNotifitaion(int coin);
    void ShowHideUnlockLv30(bool isShow);
    void ChangeItemOfRoom(RoomCellView* cell, bool isChoose);

    template <class F>
    static void Describe(F& f) {
        f.Field("container", &RoomPopup::container);
        f.Field("roomParent", &RoomPopup::roomParent);
        f.Field("btnNotification", &RoomPopup::btnNotification);
        f.Field("btnNotificationWin", &RoomPopup::btnNotificationWin);
        f.Field("roomTittleText", &RoomPopup::roomTittleText);
        f.Field("unlockLv30", &RoomPopup::unlockLv30);
        f.Field("room1Tab", &RoomPopup::room1Tab);
        f.Field("room2Tab", &RoomPopup::room2Tab);
        f.Field("btnClose", &RoomPopup::btnClose);
        f.Field("leftButton", &RoomPopup::leftButton);
        f.Field("rightButton", &RoomPopup::rightButton);
        f.Method("OnClickClose", &RoomPopup::OnClickClose);
        f.Method("OnClickLeft", &RoomPopup::OnClickLeft);
        f.Method("OnClickRight", &RoomPopup::OnClickRight);
        f.Method("OnToggleChange", &RoomPopup::OnToggleChange);
    }

  private:
    // After a damaged save: the owned list keeps the default and placed items, and an empty placement is
    // rebuilt from what is owned.
    void RepairLists();
    void FindViews();
    void UpdateAllCells();
    void DestroyRoom();
    bool initialized_ = false;
};

}  // namespace game
