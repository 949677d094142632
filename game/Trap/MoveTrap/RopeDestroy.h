#pragma once
// A rope segment that falls apart: 0.5 s (game time) after a joint on its object breaks, the segment
// is destroyed.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class RopeDestroy : public engine::Component {
  public:
    static constexpr float Delay = 0.5f;

    void OnJointBreak(engine::Joint2D* joint) override;
};

}  // namespace game
