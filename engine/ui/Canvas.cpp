/*
 * Ties a root canvas to the screen. Enabling decides whether this canvas is a root, places it and
 * registers it with the scene's UiSystem; disabling undoes the registration. Size and placement
 * both derive from scaleFactor, so they agree as long as Place runs again after the screen or
 * scale changes.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::scaleFactor() const {
    if (!root_) return 1;
    if (!scaler_) scaler_ = gameObject()->GetComponent<CanvasScaler>();
    CanvasScaler* scaler = scaler_.get();
    float s = scaler && scaler->enabled() ? scaler->CurrentScale() : 1.f;
    // size() divides by this result, so a zero or negative scale falls back to 1.
    return s > 0 ? s : 1.f;
}

Vec2 Canvas::size() const {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

RectTransform* Canvas::rectTransform() const {
    return rect_.get();
}

void Canvas::Awake() {
    rect_ = gameObject()->GetComponent<RectTransform>();
    if (!rect_) rect_ = gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Transform* parent = transform()->parent();
    // The search starts at the parent because this object would find its own Canvas. Place does
    // nothing until root_ is set.
    root_ = !parent || !parent->gameObject()->GetComponentInParent<Canvas>();
    if (!root_) return;
    if (!rect_) rect_ = gameObject()->GetComponent<RectTransform>();
    if (rect_) rect_->canvas_ = this;
    Place();
    scene().System<UiSystem>().AddCanvas(this);
}

void Canvas::OnDisable() {
    if (!root_) return;
    if (rect_ && rect_->canvas_.get() == this) rect_->canvas_.Reset();
    if (UiSystem* ui = scene().FindSystem<UiSystem>()) ui->RemoveCanvas(this);
    root_ = false;
}

void Canvas::Place() {
    if (!root_ || !rect_) return;
    float s = scaleFactor();
    rect_->pivot_ = {0.5f, 0.5f};
    Transform* t = transform();
    Vec3 position{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f,
                  t->localPosition().z};
    // Each value is written only when it differs, so repeated calls leave an already placed
    // Transform untouched. A 1080 by 1920 screen gives position (540, 960).
    if (t->localPosition() != position) t->SetLocalPosition(position);
    if (t->localScale() != Vec3{s, s, 1}) t->SetLocalScale({s, s, 1});
    if (t->localRotation() != 0) t->SetLocalRotation(0);
}

ENGINE_REGISTER_COMPONENT(Canvas)

}  // namespace engine
