#pragma once
// The launch point of the car pool: one car at once, then, from 5 s on, a launch attempt every frame,
// each taking the first car of the pool that is not out and placing it at `pos1`.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class OtoPos1 : public engine::Component {
  public:
    static constexpr float LaunchDelay = 5;

    engine::Ref<engine::Transform> pos1;

    // Launches one car from the pool; nothing when every car is out (or there is no pool).
    void PoollingOto();

    void Start() override;
    void Update() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("pos1", &OtoPos1::pos1);
        f.Method("PoollingOto", &OtoPos1::PoollingOto);
    }
};

}  // namespace game
