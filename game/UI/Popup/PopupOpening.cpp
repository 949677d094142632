/*
 * Stateless helpers for showing and hiding a result popup. The fade is tagged with the container
 * as its target, which is how closing finds and stops it.
 */
#include "game/UI/Popup/PopupOpening.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"

namespace game {

void PopupOpening::FadeIn(engine::CanvasGroup* group) {
    if (!group) return;
    // The fade starts from the current alpha, so it covers the full range only after Close has
    // left the alpha at 0.
    engine::Tweens::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.f,
                       FadeSeconds)
        .SetTarget(group);
}

void PopupOpening::PopButtons(const std::vector<engine::Ref<engine::Transform>>& buttons) {
    for (auto& button : buttons)
        if (button) engine::TweenAnimation::RestartById(button->gameObject(), "Display");
}

void PopupOpening::Close(engine::SceneObject* popup, engine::CanvasGroup* container,
                         const std::vector<engine::Ref<engine::Transform>>& buttons) {
    if (container) {
        // The kill must come first: a fade still running would raise the alpha again after it is
        // set to 0.
        engine::Tweens::KillTarget(container);
        container->SetAlpha(0);
    }
    for (auto& button : buttons)
        if (button) button->SetLocalScale({0, 0, 0});
    if (popup) popup->SetActive(false);
}

}  // namespace game
