/*
 * Fills the loading bar over a fixed time and then hides the screen. Start empties the bar, and
 * Run starts the logo animation and the fill; the tween's completion hides the root. No real
 * loading progress is measured.
 */
#include "game/UI/Popup/LoadingPopup.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/UI/Popup/TitleLogo.h"

namespace game {

void LoadingPopup::Start() {
    if (slider) slider->SetFillAmount(0);
}

void LoadingPopup::ChangeAnim() {
    TitleLogo::ChangeAnim(this, _tittleSkeleton.get(), DiraDidLogo.get());
}

void LoadingPopup::Run() {
    ChangeAnim();
    engine::Ref<engine::SceneObject> root = container;
    // Without a bar there is no tween to hide the screen at its end, so it is hidden at once.
    if (!slider) {
        if (root) root->SetActive(false);
        return;
    }
    engine::UiImage* bar = slider.get();
    engine::Tween fill = engine::Tweens::To([bar] { return bar->fillAmount(); },
                                            [bar](float v) { bar->SetFillAmount(v); }, 1.f, duration)
                             .SetTarget(bar)
                             .OnComplete([root] {
                                 if (root) root->SetActive(false);
                             });
    // An empty curve leaves the tween's default easing in place.
    if (!animationCurve.empty()) fill.SetEase(animationCurve);
}

void LoadingPopup::OnClose() {
    if (container) container->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(LoadingPopup)

}  // namespace game
