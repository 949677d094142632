#pragma once
// A prop that shakes side to side when the ragdoll touches it (a bush, a lamp); entering its trigger
// also shows the falling-leaves effect.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class DoshakeTRap : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> Fx_lacay;
    engine::Ref<engine::SceneObject> shake;  // the object whose local position shakes
    float effectDuration = 0.08f;
    float shakeStrength = 0.08f;
    int shakeVibrato = 0;
    float shakeRandomness = 0;

    // A new horizontal shake of `shake`; one already running goes on as well.
    void DoShake();

    void OnTriggerEnter(engine::Collider2D* other) override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("Fx_lacay", &DoshakeTRap::Fx_lacay);
        f.Field("shake", &DoshakeTRap::shake);
        f.Field("effectDuration", &DoshakeTRap::effectDuration);
        f.Field("shakeStrength", &DoshakeTRap::shakeStrength);
        f.Field("shakeVibrato", &DoshakeTRap::shakeVibrato);
        f.Field("shakeRandomness", &DoshakeTRap::shakeRandomness);
        f.Method("DoShake", &DoshakeTRap::DoShake);
    }
};

}  // namespace game
