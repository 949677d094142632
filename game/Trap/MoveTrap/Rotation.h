#pragma once
// Spins `trapRotate` about z at `speed` × `dir` × 250 degrees per second (a fan, a spinning blade).
#include "engine/reflect/TypeRegistry.h"

namespace game {

class Rotation : public engine::Component {
  public:
    static constexpr float DegreesPerSpeed = 250;

    engine::Ref<engine::Transform> trapRotate;
    float dir = 0;
    float speed = 0;

    void Update() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("trapRotate", &Rotation::trapRotate);
        f.Field("dir", &Rotation::dir);
        f.Field("speed", &Rotation::speed);
    }
};

}  // namespace game
