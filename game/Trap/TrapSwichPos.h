#pragma once
// A pressure plate: the first touch of the ragdoll moves `SwichPos` to where `target` stands.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class TrapSwichPos : public engine::Component {
  public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::SceneObject> SwichPos;
    bool isSwich = true;  // the move is still to come

    void OnTriggerEnter(engine::Collider2D* other) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("target", &TrapSwichPos::target);
        f.Field("SwichPos", &TrapSwichPos::SwichPos);
        f.Field("isSwich", &TrapSwichPos::isSwich);
    }
};

}  // namespace game
