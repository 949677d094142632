/*
 * Converts pointer positions into a stick direction. Press and drag both go through Follow, which
 * stores PointPosition and moves the knob, and Update publishes that value as the two axes for
 * readers such as CharacterMovement.
 */
#include "game/JoyTick/MobileInputController.h"

#include "engine/scene/SceneObject.h"

namespace game {

void MobileInputController::Update() {
    Horizontal = PointPosition.x;
    Vertical = PointPosition.y;
}

void MobileInputController::Follow(engine::Vec2 screen) {
    if (!Background || !Knob) return;
    const engine::Rect base = Background->rect();
    const engine::Rect knob = Knob->rect();
    const float tx = (base.width - knob.width) * 0.5f;
    const float ty = (base.height - knob.height) * 0.5f;
    // A knob as large as its base leaves no travel to divide by, so the stick keeps its last
    // state.
    if (tx <= 0 || ty <= 0) return;
    const engine::Vec2 local = Background->ScreenToLocal(screen) - base.Center();
    engine::Vec2 p{local.x / tx, local.y / ty};
    const float length = p.Length();
    // With a base of 200 and a knob of 80 the travel is 60; a finger 90 to the right gives 1.5,
    // cut to 1.
    if (length > 1) p = length <= 0.00001f ? engine::Vec2{} : engine::Vec2{p.x / length, p.y / length};
    PointPosition = p;
    Knob->SetAnchoredPosition({offset * p.x * tx, offset * p.y * ty});
}

void MobileInputController::Centre() {
    PointPosition = {};
    if (Knob) Knob->SetAnchoredPosition({});
}

void MobileInputController::OnPointerDown(engine::PointerEventData& event) {
    Follow(event.position);
}

void MobileInputController::OnPointerUp(engine::PointerEventData&) {
    Centre();
}

void MobileInputController::OnInitializePotentialDrag(engine::PointerEventData& event) {
    // Lets the knob follow the first small movement instead of waiting for the drag threshold.
    event.useDragThreshold = false;
}

void MobileInputController::OnDrag(engine::PointerEventData& event) {
    Follow(event.position);
}

void MobileInputController::OnEndDrag(engine::PointerEventData&) {
    Centre();
}

void MobileInputController::OnDisable() {
    Centre();
}

ENGINE_REGISTER_COMPONENT(MobileInputController)

}  // namespace game
