#pragma once
// A pooled hit effect: every time it is taken from the pool its particles start again, and `seconds`
// later it goes back to the game controller's pool (or is switched off when there is none).
#include "engine/reflect/TypeRegistry.h"

namespace game {

class PooledEffect : public engine::Component {
  public:
    float seconds = 1;
    // The pool places the effect after switching it on: its particles start on its first frame there.
    bool pendingPlay = false;

    void OnEnable() override;
    void Update() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("seconds", &PooledEffect::seconds);
    }
};

}  // namespace game
