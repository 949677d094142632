#include "game/Shop/ShopGameSpecial.h"

namespace game {

void ShopGameSpecial::InitDataSpecial() {}

ENGINE_REGISTER_COMPONENT(ShopGameSpecial)

}  // namespace game
