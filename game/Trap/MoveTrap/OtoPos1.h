#pragma once
// The launch point of the car pool: one car at once, then, from 5 s on, a launch attempt every frame,
// each taking the first car of the pool that is not out and placing it at `pos1`. Each frame's Update
// books an attempt for 5 s of game time later; one sequence makes the attempts that fall due, so the
// launcher holds a single pending task however many attempts are booked.
#include <vector>

#include "engine/reflect/TypeRegistry.h"

namespace game {

class OtoPos1 : public engine::Component {
  public:
    static constexpr float LaunchDelay = 5;
    static constexpr size_t ReservedAttempts = 1024;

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

  private:
    engine::Sequence LaunchWhenDue();

    // Game times at which a booked attempt falls due, oldest first from dueFrom_.
    std::vector<double> due_;
    size_t dueFrom_ = 0;
    engine::SequenceHandle launcher_;
};

}  // namespace game
