#pragma once
// The weapon shop of the fights. For now only the data load the screen controller asks for at start;
// the weapons and the screen come with the fight modes.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class ShopGameSpecial : public engine::Component {
  public:
    void InitDataSpecial();
};

}  // namespace game
