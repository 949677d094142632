#include "game/AdsManager/Mediations/AdmobMediation.h"

namespace game {

void AdmobMediation::ShowAppOpenAd(bool) {}

ENGINE_REGISTER_COMPONENT(AdmobMediation)

}  // namespace game
