#pragma once
// How a root canvas scales with the screen. ScaleWithScreenSize keeps a reference resolution: the scale
// blends, on a logarithmic scale, the width ratio (match 0) and the height ratio (match 1), so at match 0.5
// a screen twice as wide and half as tall keeps scale 1. ConstantPixelSize uses scaleFactor as it is.
#include "engine/core/Vector.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler final : public Component {
  public:
    CanvasScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(CanvasScaleMode mode) { mode_ = mode; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float s) { scaleFactor_ = s; }
    Vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 r) { referenceResolution_ = r; }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    // Screen pixels per canvas unit for the current screen size.
    float CurrentScale() const;

    template <class F>
    static void Describe(F& f) {
        f.Field("uiScaleMode", &CanvasScaler::mode_);
        f.Field("scaleFactor", &CanvasScaler::scaleFactor_);
        f.Field("referenceResolution", &CanvasScaler::referenceResolution_);
        f.Field("matchWidthOrHeight", &CanvasScaler::match_);
    }

  private:
    CanvasScaleMode mode_ = CanvasScaleMode::ScaleWithScreenSize;
    float scaleFactor_ = 1;
    Vec2 referenceResolution_{1080, 1920};
    float match_ = 0;

    // The last scale worked out, with what it was worked out from (it is asked for by every element).
    struct Cache {
        int width = -1, height = -1;
        Vec2 reference;
        float match = 0;
        float scale = 1;
    };
    mutable Cache cache_;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CanvasScaleMode, {engine::CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                  {engine::CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"})
