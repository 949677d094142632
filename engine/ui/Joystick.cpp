/*
 * Turns a held pointer into a direction of length at most 1 and moves the knob to match. Press and
 * drag both go through Follow, which stores input_ for Horizontal and Vertical to read; release
 * and disabling clear it, so no direction stays held.
 */
#include "engine/ui/Joystick.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
const float kSnapSine = std::sin(22.5f * Mathf::Deg2Rad);
}  // namespace

float Joystick::Snap(float value, float other) const {
    float length = std::sqrt(value * value + other * other);
    if (length <= 0) return 0;
    // Passes when the direction is more than 22.5 degrees from the other axis, giving eight equal
    // sectors when both axes snap. Input (0.9, 0.3) yields 1 for x and 0 for y.
    return std::fabs(value) / length > kSnapSine ? Mathf::Sign(value) : 0.f;
}

float Joystick::Horizontal() const {
    return snapX_ ? Snap(input_.x, input_.y) : input_.x;
}
float Joystick::Vertical() const {
    return snapY_ ? Snap(input_.y, input_.x) : input_.y;
}

void Joystick::Follow(Vec2 screen) {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->rect();
    Vec2 half = r.Size() * 0.5f;
    if (half.x <= 0 || half.y <= 0) return;
    Vec2 local = rt->ScreenToLocal(screen) - r.Center();
    Vec2 input{local.x / half.x, local.y / half.y};
    // The unused axis is dropped before the length is limited: (3, 4) becomes (1, 0) for
    // Horizontal, where the reverse order would leave only 0.6.
    if (axes_ == JoystickAxes::Horizontal) input.y = 0;
    if (axes_ == JoystickAxes::Vertical) input.x = 0;
    float length = input.Length();
    if (length > 1) input = input.Normalized();
    if (length <= deadZone_) input = {};
    input_ = input;
    if (knob_) knob_->SetAnchoredPosition({input.x * half.x * handleRange_, input.y * half.y * handleRange_});
}

void Joystick::Centre() {
    input_ = {};
    if (knob_) knob_->SetAnchoredPosition({});
}

void Joystick::OnPointerDown(PointerEventData& event) {
    Follow(event.position);
}
void Joystick::OnPointerUp(PointerEventData&) {
    Centre();
}
void Joystick::OnInitializePotentialDrag(PointerEventData& event) {
    // Makes small movements count as a drag at once, so the knob follows without a threshold.
    event.useDragThreshold = false;
}
void Joystick::OnDrag(PointerEventData& event) {
    Follow(event.position);
}
void Joystick::OnDisable() {
    Centre();
}

ENGINE_REGISTER_COMPONENT(Joystick)

}  // namespace engine
