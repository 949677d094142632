#pragma once
// A kinematic mover on the ground plane: Move(delta) shifts it by delta in world units, keeping it on the
// plane (the up component is dropped) and inside optional bounds. The plane is drawn top-down: ground x
// runs along the screen's x, ground forward (z) up the screen, so the object's transform shows (x, z).
// It pushes nothing and nothing stops it but the bounds.
#include "engine/core/Vector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace engine {

class CharacterController : public Component {
  public:
    // The position on the ground plane: (x, 0, z).
    Vec3 groundPosition() const;
    void Move(Vec3 delta);
    // Heading about the up axis, degrees clockwise from forward (z), shown as the transform's rotation.
    float yaw() const;
    void SetYaw(float degrees);

    // Bounds of the plane (x and z); a zero size means unbounded.
    Vec2 boundsMin{};
    Vec2 boundsMax{};

    template <class F>
    static void Describe(F& f) {
        f.Field("boundsMin", &CharacterController::boundsMin);
        f.Field("boundsMax", &CharacterController::boundsMax);
    }
};

}  // namespace engine
