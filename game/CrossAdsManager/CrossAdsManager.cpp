#include "game/CrossAdsManager/CrossAdsManager.h"

#include "engine/scene/Transform.h"

namespace game {

void CrossAdsManager::ShowCrossAds(engine::RectTransform* containter, float) {
    if (containter == nullptr) return;
    // Drawn above the slot's siblings.
    containter->transform()->SetAsLastSibling();
    slot_ = containter;
}

void CrossAdsManager::HideCrossAds() {
    slot_.Reset();
}

ENGINE_REGISTER_COMPONENT(CrossAdsManager)

}  // namespace game
