#pragma once
// The room-decoration screen. For now it opens over the home or the win screen and closes back to where
// it came from, continuing to the next level when the win screen sent the player here; the rooms, the
// furniture and the badges come with the room screen.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class RoomPopup : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> container;  // the screen's root
    bool isOpenFromHome = false;
    bool isOpenFromWin = false;
    // Closing continues to the next level (set by the win screen after OnOpen).
    bool OpenGameplayWhenClose = false;
    // The next opening starts in the second room.
    bool OpenRoom2 = false;

    void OnOpen();
    void OnClickClose();
    void OnClose();
    // Every furniture item owned. Nothing is owned before the furniture exists. Virtual so that tests can
    // stand in for a fully furnished player.
    virtual bool IsUnlockAll();
    void CheckNotifitaion(int coin);

    template <class F>
    static void Describe(F& f) {
        f.Field("container", &RoomPopup::container);
        f.Method("OnClickClose", &RoomPopup::OnClickClose);
    }
};

}  // namespace game
