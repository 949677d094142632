/*
 * Derives a graphic's tint from the interactable flag, the canvas groups and the press state. Each
 * change made here ends in RefreshTint; a change in a canvas group shows only when that runs
 * again.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    // Otherwise the widget would look pressed when enabled again.
    if (!on) pressed_ = false;
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(*gameObject());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic gets white back so it doesn't keep this widget's tint.
    if (targetGraphic_) targetGraphic_->SetTint(Color::White());
    targetGraphic_ = graphic;
    RefreshTint();
}

RectTransform* Selectable::rectTransform() const {
    if (!rect_) rect_ = gameObject()->GetComponent<RectTransform>();
    return rect_.get();
}

void Selectable::RefreshTint() {
    Graphic* g = targetGraphic_.get();
    if (!g) return;
    if (!IsInteractable())
        g->SetTint(disabledColor_);
    else if (pressed_)
        g->SetTint(pressedColor_);
    else
        g->SetTint(normalColor_);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // No interactable check, so a press also ends if a group was blocked meanwhile.
    pressed_ = false;
    RefreshTint();
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    scene().System<UiSystem>().AddSelectable(this);
    RefreshTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    RefreshTint();
    // Tolerates a scene without a UiSystem.
    if (UiSystem* ui = scene().FindSystem<UiSystem>()) ui->RemoveSelectable(this);
}

}  // namespace engine
