#pragma once
// The end of the road for a level's pooled cars: a car (a body driven by MoveCarTrap) that enters this
// trigger is switched off, so its pool can launch it again from the start. Anything else passes.
#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

class OtoRetire : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider2D* other) override;
};

}  // namespace game
