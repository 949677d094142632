#pragma once
// The five-second loading screen over the home screen on every start but the first: a bar filling up
// along a designer-drawn curve. The title's logo animation comes with the screen.
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/UiImage.h"

namespace game {

class LoadingPopup : public engine::Component {
  public:
    static constexpr float duration = 5.0f;

    engine::Ref<engine::SceneObject> container;  // the screen's root
    engine::Ref<engine::UiImage> slider;         // the bar, by its fill
    engine::AnimationCurve animationCurve;

    void Start() override;
    void Run();
    void OnClose();

    template <class F>
    static void Describe(F& f) {
        f.Field("container", &LoadingPopup::container);
        f.Field("slider", &LoadingPopup::slider);
        f.Field("animationCurve", &LoadingPopup::animationCurve);
    }
};

}  // namespace game
