#pragma once
// A hazard held in place until the ragdoll (or a deadly object) touches it: its kinematic body then
// becomes dynamic, so it drops or can be knocked over.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class TrapKinematic : public engine::Component {
  public:
    void OnCollisionEnter(const engine::Collision2D& collision) override;
};

}  // namespace game
