/*
 * Reacts when the character's collider touches a coin icon: the room on show gets a claim at the
 * icon's position, then the icon's object is destroyed.
 */
#include "game/UI/Room/RoomCoinCollision.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/UI/Popup/UIController.h"
#include "game/UI/Room/RoomPopup.h"

namespace game {

void RoomCoinCollision::OnTriggerEnter(engine::Collider2D* other) {
    if (collected_ || !other || other->gameObject()->name() != CharacterName) return;
    // Set before the claim, so a further trigger cannot claim this icon twice.
    collected_ = true;
    UIController* ui = UIController::instance.get();
    Room* room = ui && ui->roomPopup ? ui->roomPopup->currentRoom.get() : nullptr;
    if (room) room->ClaimCoin(transform()->position());
    scene().Destroy(gameObject());
}

ENGINE_REGISTER_COMPONENT(RoomCoinCollision)

}  // namespace game
