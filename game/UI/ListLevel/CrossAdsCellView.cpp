/*
 * Shows the promotion from Start, so refilling a recycled cell does not ask for it again.
 */
#include "game/UI/ListLevel/CrossAdsCellView.h"

#include "game/Services/CrossAdsEvent.h"

namespace game {

void CrossAdsCellView::Start() {
    if (crossAds) crossAds->ShowCrossAds();
}

ENGINE_REGISTER_COMPONENT(CrossAdsCellView)

}  // namespace game
