/*
 * Forwards show and hide to the bridge, looked up anew at each call, with a fixed show delay of
 * 0.5; without a bridge nothing happens.
 */
#include "game/Services/CrossAdsEvent.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Services/Bridge.h"

namespace game {

void CrossAdsEvent::ShowCrossAds() {
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowCrossAds(container, scale, 0.5f);
}

void CrossAdsEvent::HideCrossAds() {
    if (Bridge* bridge = Bridge::Instance()) bridge->HideCrossAds(container);
}

ENGINE_REGISTER_COMPONENT(CrossAdsEvent)

}  // namespace game
