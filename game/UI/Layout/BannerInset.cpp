#include "game/UI/Layout/BannerInset.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/BannerView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

float BannerInset::ReservedPixels(float screenWidth) {
    return static_cast<float>(
        engine::sdk::AdSize::AnchoredAdaptive(static_cast<int>(std::lround(screenWidth))).height);
}

float BannerInset::ReservedPixels() {
    return ReservedPixels(static_cast<float>(engine::Screen::width()));
}

void BannerInset::Awake() {
    engine::RectTransform* rect = engine::RectTransform::Of(*gameObject());
    if (!rect) {
        engine::Log::Error("BannerInset on '" + name() + "': expected a RectTransform on its object");
        return;
    }
    designPosition_ = rect->anchoredPosition();
    designSize_ = rect->sizeDelta();
    designed_ = true;
}

void BannerInset::OnEnable() {
    Apply();
}

// The screen size or the canvas scale may change (a resized window, the aspect's match set at start).
void BannerInset::Update() {
    Apply();
}

void BannerInset::Apply() {
    if (!designed_) return;
    engine::RectTransform* rect = engine::RectTransform::Of(*gameObject());
    const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    // A whole, even number of units: centred children of an inset element stay on whole pixels.
    const float inset = 2 * std::ceil(ReservedPixels() / scale / 2);
    if (!rect || std::abs(inset - applied_) < 1e-3f) return;
    applied_ = inset;
    // Moves only the bottom edge: the top stays where the design put it.
    const float raise = extendBelow ? -inset : inset;
    rect->SetSizeDelta({designSize_.x, designSize_.y - raise});
    rect->SetAnchoredPosition({designPosition_.x, designPosition_.y + raise * (1 - rect->pivot().y)});
}

ENGINE_REGISTER_COMPONENT(BannerInset)

}  // namespace game
