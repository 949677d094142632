#include "game/Trap/MoveTrap/OtoRetire.h"

#include "game/Trap/MoveTrap/MoveCarTrap.h"

namespace game {

void OtoRetire::OnTriggerEnter(engine::Collider2D* other) {
    if (other == nullptr) return;
    // A wheel enters as well as the body: the car is the object of the body the collider moves with.
    engine::SceneObject* car = other->gameObject();
    while (car && !car->GetComponent<MoveCarTrap>()) {
        engine::Transform* parent = car->transform()->parent();
        car = parent ? parent->gameObject() : nullptr;
    }
    if (car) car->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(OtoRetire)

}  // namespace game
