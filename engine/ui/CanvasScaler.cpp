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
    float logWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution_.x);
    float logHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution_.y);
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(match_)));
}

ENGINE_REGISTER_COMPONENT(CanvasScaler)

}  // namespace engine
