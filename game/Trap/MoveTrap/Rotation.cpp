/*
 * Adds a turn scaled by frame time on each Update, so the rate does not depend on the frame rate.
 */
#include "game/Trap/MoveTrap/Rotation.h"

#include "engine/core/Time.h"

namespace game {

void Rotation::Update() {
    if (!trapRotate) return;
    trapRotate->SetLocalRotation(trapRotate->localRotation() +
                                 engine::Time::deltaTime() * speed * dir * DegreesPerSpeed);
}

ENGINE_REGISTER_COMPONENT(Rotation)

}  // namespace game
