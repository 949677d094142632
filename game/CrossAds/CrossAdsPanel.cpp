/*
 * Runs the panel's click handler, ignoring clicks until one is set.
 */
#include "game/CrossAds/CrossAdsPanel.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

void CrossAdsPanel::ClickCrossAds() {
    if (OnClickCross) OnClickCross();
}

ENGINE_REGISTER_COMPONENT(CrossAdsPanel)

}  // namespace game
