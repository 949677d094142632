#pragma once
// The zone that sets chasers off: any ragdoll part entering starts every listed chaser, any part leaving
// stops them all (even while other parts are still inside).
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "game/Trap/TrapFollow.h"

namespace game {

class ChaseControlTrap : public engine::Component {
  public:
    std::vector<engine::Ref<TrapFollow>> enemyArray;

    void OnTriggerEnter(engine::Collider2D* other) override;
    void OnTriggerExit(engine::Collider2D* other) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("enemyArray", &ChaseControlTrap::enemyArray);
    }

  private:
    void SetChase(bool chase);
};

}  // namespace game
