#pragma once
// The five-second loading screen over the home screen on every start but the first: the title logo and a
// bar filling up along a designer-drawn curve.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace game {

class LoadingPopup : public engine::Component {
  public:
    static constexpr float duration = 5.0f;

    engine::Ref<engine::SkeletonAnimation> _tittleSkeleton;
    engine::Ref<engine::RectTransform> DiraDidLogo;  // the title's rectangle
    engine::Ref<engine::SceneObject> container;      // the screen's root
    engine::Ref<engine::UiImage> slider;             // the bar, by its fill
    engine::AnimationCurve animationCurve;

    void Start() override;
    // Started by the game controller's first frame.
    void Run();
    void OnClose();

    template <class F>
    static void Describe(F& f) {
        f.Field("_tittleSkeleton", &LoadingPopup::_tittleSkeleton);
        f.Field("DiraDidLogo", &LoadingPopup::DiraDidLogo);
        f.Field("container", &LoadingPopup::container);
        f.Field("slider", &LoadingPopup::slider);
        f.Field("animationCurve", &LoadingPopup::animationCurve);
    }

  private:
    void ChangeAnim();
};

}  // namespace game
