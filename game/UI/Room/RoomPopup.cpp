#include "game/UI/Room/RoomPopup.h"

namespace game {

void RoomPopup::CheckNotifitaion(int) {}

ENGINE_REGISTER_COMPONENT(RoomPopup)

}  // namespace game
