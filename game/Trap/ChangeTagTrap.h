#pragma once
// A prop that swaps for another when fire reaches it (a crate that catches fire): shows `trapShow` and
// hides `trapHide` each time something tagged "Fire" enters its trigger.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class ChangeTagTrap : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> trapShow;
    engine::Ref<engine::SceneObject> trapHide;

    void OnTriggerEnter(engine::Collider2D* other) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("trapShow", &ChangeTagTrap::trapShow);
        f.Field("trapHide", &ChangeTagTrap::trapHide);
    }
};

}  // namespace game
