#pragma once
// A toilet: the ragdoll touching it, or dropping into its bowl, sets off the water.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class TrapBonCau : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> WaterBonCau;

    void OnTriggerEnter(engine::Collider2D* other) override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("WaterBonCau", &TrapBonCau::WaterBonCau);
    }

  private:
    void ShowWater();
};

}  // namespace game
