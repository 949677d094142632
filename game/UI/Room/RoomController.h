#pragma once
// Marks the object that holds a room screen's controls; it has no behaviour of its own.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class RoomController : public engine::Component {
  public:
    template <class F>
    static void Describe(F&) {}
};

}  // namespace game
