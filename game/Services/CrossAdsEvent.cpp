#include "game/Services/CrossAdsEvent.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

void CrossAdsEvent::ShowCrossAds() {}

void CrossAdsEvent::HideCrossAds() {}

ENGINE_REGISTER_COMPONENT(CrossAdsEvent)

}  // namespace game
