#pragma once
// Marks the walkable floor of a room: a collider on the same object is the area a tap walks the character
// into.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class MovingZone : public engine::Component {
  public:
    template <class F>
    static void Describe(F&) {}
};

}  // namespace game
