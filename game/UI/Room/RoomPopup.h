#pragma once
// The room-decoration screen. For now only the badge refresh that every coin change asks for; the
// badges and the furniture that decides them come with the room screen.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class RoomPopup : public engine::Component {
  public:
    void CheckNotifitaion(int coin);
};

}  // namespace game
