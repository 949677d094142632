#include "game/Trap/MoveTrap/OtoRetire.h"

#include "game/Trap/MoveTrap/MoveCarTrap.h"

namespace game {

void OtoRetire::OnTriggerEnter(engine::Collider2D* other) {
    if (other == nullptr) return;
    // A wheel enters as well as the body: the car is the driven object the collider belongs to.
    if (MoveCarTrap* car = other->gameObject()->GetComponentInParent<MoveCarTrap>())
        car->gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(OtoRetire)

}  // namespace game
