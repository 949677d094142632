/*
 * Keeps a slider's value, its fill and handle rectangles and the pointer in step. Value setters
 * and pointer input end in Set, which limits the value, moves the rectangles and raises the event;
 * the range setters pass the current value through it again. UpdateVisuals turns the value into
 * anchors and FollowPointer does the reverse, so both must read the direction the same way.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Needed even after Set, which returns early when the value stays: 5 in 0..10 sits at 0.5, but
    // at 0.375 once the minimum is 2.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rt) {
    fillRect_ = rt;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rt) {
    handleRect_ = rt;
    UpdateVisuals();
}

float Slider::Clamped(float v) const {
    // The bounds may come in either order, so they are sorted before clamping.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float next = Clamped(v);
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (minValue_ == maxValue_) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, t));
}

bool Slider::vertical() const {
    return direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
}

bool Slider::reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int axis = vertical() ? 1 : 0;
    // Replaces the coordinate on the slider's axis only, leaving the anchors across it as they
    // were laid out.
    auto along = [axis](Vec2 v, float value) {
        if (axis == 0)
            v.x = value;
        else
            v.y = value;
        return v;
    };
    if (RectTransform* fill = fillRect_.get()) {
        Vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
        // At t = 0.25 a reversed fill spans anchors 0.75 to 1, a forward one 0 to 0.25.
        if (reversed())
            fill->SetAnchors(along(lo, 1 - t), along(hi, 1));
        else
            fill->SetAnchors(along(lo, 0), along(hi, t));
    }
    if (RectTransform* handle = handleRect_.get()) {
        float at = reversed() ? 1 - t : t;
        handle->SetAnchors(along(handle->anchorMin(), at), along(handle->anchorMax(), at));
    }
}

void Slider::FollowPointer(const PointerEventData& event) {
    // The handle's anchors are fractions of its parent, so measuring the pointer across that
    // parent puts the handle under it.
    RectTransform* area = nullptr;
    if (handleRect_ && handleRect_->transform()->parent())
        area = handleRect_->transform()->parent()->gameObject()->GetComponent<RectTransform>();
    if (!area && fillRect_ && fillRect_->transform()->parent())
        area = fillRect_->transform()->parent()->gameObject()->GetComponent<RectTransform>();
    if (!area) area = rectTransform();
    if (!area) return;
    Rect r = area->rect();
    Vec2 local = area->ScreenToLocal(event.position);
    float extent = vertical() ? r.height : r.width;
    if (extent <= 0) return;
    // With r.x = -100, width 200 and local.x = 50, t is 0.75; RightToLeft turns that into 0.25.
    float t = vertical() ? (local.y - r.y) / extent : (local.x - r.x) / extent;
    t = Mathf::Clamp01(t);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (pressed()) FollowPointer(event);
}

void Slider::OnInitializePotentialDrag(PointerEventData& event) {
    event.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& event) {
    if (pressed() && IsInteractable()) FollowPointer(event);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Described fields are bound directly, bypassing the setters, so the value is limited here,
    // without raising onValueChanged.
    value_ = Clamped(value_);
    UpdateVisuals();
}

ENGINE_REGISTER_COMPONENT(Slider)

}  // namespace engine
