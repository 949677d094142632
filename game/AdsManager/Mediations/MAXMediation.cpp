#include "game/AdsManager/Mediations/MAXMediation.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MAXMediation)

}  // namespace game
