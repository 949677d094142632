/*
 * Passes the slot's container to the bridge on show and hide, and does nothing while there is no
 * bridge.
 */
#include "game/CrossAds/CrossAdsEvent.h"

#include "game/Services/Bridge.h"

namespace game {

void CrossAdsEvent::ShowCrossAds() {
    if (Bridge* bridge = Bridge::Instance()) bridge->ShowCrossAds(container.get(), scale, 0.5f);
}

void CrossAdsEvent::HideCrossAds() {
    if (Bridge* bridge = Bridge::Instance()) bridge->HideCrossAds(container.get());
}

ENGINE_REGISTER_COMPONENT(CrossAdsEvent)

}  // namespace game
