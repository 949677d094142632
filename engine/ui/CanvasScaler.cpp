/*
 * Works out the canvas scale from the screen size and keeps the last result with its inputs.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
}

float CanvasScaler::CurrentScale() const {
    if (mode_ == CanvasScaleMode::ConstantPixelSize) return scaleFactor_;
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
    int width = Screen::width(), height = Screen::height();
    // The key holds every input of the blend, so the setters need not invalidate anything.
    if (cache_.width == width && cache_.height == height && cache_.reference == referenceResolution_ &&
        cache_.match == match_)
        return cache_.scale;
    // With reference 1080x1920, a 2160x1920 screen gives logs 1 and 0; match 0.5 blends them to
    // 0.5, a scale of about 1.41.
    float logWidth = std::log2(static_cast<float>(width) / referenceResolution_.x);
    float logHeight = std::log2(static_cast<float>(height) / referenceResolution_.y);
    float scale = std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(match_)));
    cache_ = {width, height, referenceResolution_, match_, scale};
    return scale;
}

ENGINE_REGISTER_COMPONENT(CanvasScaler)

}  // namespace engine
