#pragma once
// The random-item offer that several screens show in a corner. Choosing an item needs the shop
// catalogue, which is still to come: until then there is nothing to offer and the offer stays hidden.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class UnlockRandomItem : public engine::Component {
  public:
    // Shows the offer with a freshly drawn item, or hides it when there is none.
    void TryGetRandomItem();
};

}  // namespace game
