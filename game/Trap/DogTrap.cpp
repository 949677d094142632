/*
 * Moves the object to DogHide once at Start; without DogHide it stays put.
 */
#include "game/Trap/DogTrap.h"

namespace game {

void DogTrap::Start() {
    if (DogHide) transform()->SetPosition(DogHide->position());
}

ENGINE_REGISTER_COMPONENT(DogTrap)

}  // namespace game
