/*
 * Treats the transform's x and y as ground x and z, leaving the transform's own z alone.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

Vec3 CharacterController::groundPosition() const {
    Vec3 p = transform()->position();
    return {p.x, 0, p.y};
}

void CharacterController::Move(Vec3 delta) {
    Vec3 p = transform()->position();
    float x = p.x + delta.x, z = p.y + delta.z;
    // An axis is limited only when its maximum exceeds its minimum, so equal bounds leave it free.
    if (boundsMax.x > boundsMin.x) x = std::clamp(x, boundsMin.x, boundsMax.x);
    if (boundsMax.y > boundsMin.y) z = std::clamp(z, boundsMin.y, boundsMax.y);
    transform()->SetPosition({x, z, p.z});
}

float CharacterController::yaw() const {
    // Yaw runs opposite to rotation: yaw 90 is rotation -90.
    return -transform()->rotation();
}

void CharacterController::SetYaw(float degrees) {
    transform()->SetRotation(-degrees);
}

ENGINE_REGISTER_COMPONENT(CharacterController)

}  // namespace engine
