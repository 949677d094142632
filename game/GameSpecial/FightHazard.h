#pragma once
// A trap in a fight arena (spikes, a saw, fire) that hurts whichever fighter touches it: the side of the
// part it touched takes `damage`, again every `every` seconds of a touch that goes on.
// Knocking the other fighter into it is a way to win; stumbling into it a way to lose.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class StickManPartLvBonus;

class FightHazard : public engine::Component {
  public:
    int damage = 8;
    float every = 0.6f;

    void OnCollisionEnter(const engine::Collision2D& collision) override;
    void OnCollisionStay(const engine::Collision2D& collision) override;
    void OnTriggerEnter(engine::Collider2D* other) override;
    void OnTriggerStay(engine::Collider2D* other) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("damage", &FightHazard::damage);
        f.Field("every", &FightHazard::every);
    }

  private:
    void Hurt(engine::SceneObject* other);

    double playerHurtAt_ = -1e9, botHurtAt_ = -1e9;
};

}  // namespace game
