/*
 * Moves a content rectangle inside a viewport by drag, wheel, inertia and spring. The input
 * handlers and LateUpdate each work out a wanted position, correct it with OutOfBounds according
 * to the movement type, and hand it to SetContentPosition, which applies it and notifies. A drag
 * only records velocity_ in LateUpdate; once it ends, the same method spends that velocity as a
 * glide.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Returns a reference, so the per-axis loops can both read and write: 0 is x, anything else y.
float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Dragging past the end shows a shrinking share of the distance, never more than half the view.
float RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // In a view of 200, an overshoot of 100 shows as about 39 and one of 400 as about 86,
    // approaching 100.
    return Mathf::Sign(overshoot) * viewSize * 0.5f * (1.f - std::exp(-std::fabs(overshoot) / viewSize));
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (viewport_) return viewport_.get();
    return gameObject()->GetComponent<RectTransform>();
}

Vec2 ScrollRect::contentPosition() const {
    return content_ ? content_->anchoredPosition() : Vec2{};
}

// An axis that is switched off keeps its current value whatever is asked. An unchanged position
// notifies nobody; otherwise the observer runs first, so onValueChanged listeners see content it
// has already laid out.
void ScrollRect::SetContentPosition(Vec2 p) {
    if (!content_) return;
    Vec2 current = content_->anchoredPosition();
    if (!horizontal_) p.x = current.x;
    if (!vertical_) p.y = current.y;
    if (p == current) return;
    content_->SetAnchoredPosition(p);
    if (contentObserver_) contentObserver_();
    onValueChanged.Invoke();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* view = viewport();
    if (!view) return {};
    Rect r = view->rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* view = viewport();
    if (!content_ || !view) return {};
    Rect r = content_->rect();
    // All four corners are converted because the content may be scaled or rotated against the
    // viewport; the result is the box around them.
    const Vec2 corners[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    Bounds b{{Mathf::Infinity, Mathf::Infinity}, {-Mathf::Infinity, -Mathf::Infinity}};
    for (Vec2 c : corners) {
        Vec2 p = view->transform()->InverseTransformPoint(content_->transform()->TransformPoint(c));
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

// extraMove tests a move before it is made. With a view of 0 to 100, content at 20 to 150 gives
// -20 and content at -150 to 80 gives +20; an axis that is off gives 0.
Vec2 ScrollRect::OutOfBounds(Vec2 extraMove) const {
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    Vec2 pivot = content_ ? content_->pivot() : Vec2{0.5f, 0.5f};
    Vec2 offset{};
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal_ : !vertical_) continue;
        float lo = Axis(content.min, axis) + Axis(extraMove, axis);
        float hi = Axis(content.max, axis) + Axis(extraMove, axis);
        float viewSize = Axis(view.max, axis) - Axis(view.min, axis);
        float extra = viewSize - (hi - lo);
        if (extra > 0) {
            // Content shorter than the view keeps its pivot's share of the spare room on each side.
            lo -= extra * Axis(pivot, axis);
            hi += extra * (1 - Axis(pivot, axis));
        }
        if (lo > Axis(view.min, axis))
            Axis(offset, axis) = Axis(view.min, axis) - lo;
        else if (hi < Axis(view.max, axis))
            Axis(offset, axis) = Axis(view.max, axis) - hi;
    }
    return offset;
}

// `from` must be the content's present position, since OutOfBounds measures from there. Elastic
// takes back only part of the excess: 100 too far in a view of 200 is pulled back by about 61,
// leaving 39 showing.
Vec2 ScrollRect::Restrict(Vec2 position, Vec2 from) const {
    Vec2 offset = OutOfBounds(position - from);
    if (movement_ == ScrollMovement::Clamped) return position + offset;
    if (movement_ == ScrollMovement::Elastic) {
        Bounds view = ViewBounds();
        for (int axis = 0; axis < 2; ++axis) {
            float o = Axis(offset, axis);
            if (o == 0) continue;
            float viewSize = Axis(view.max, axis) - Axis(view.min, axis);
            Axis(position, axis) += o - RubberBand(o, viewSize);
        }
    }
    return position;
}

Vec2 ScrollRect::normalizedPosition() const {
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    Vec2 out{};
    for (int axis = 0; axis < 2; ++axis) {
        float room = (Axis(content.max, axis) - Axis(content.min, axis)) -
                     (Axis(view.max, axis) - Axis(view.min, axis));
        // With content at -150 to 150 and a view of 0 to 100, room is 200 and the result 150 / 200
        // = 0.75. Content that fits reports 0, and content pulled past an end gives a value
        // outside 0 to 1.
        if (room > 0) Axis(out, axis) = (Axis(view.min, axis) - Axis(content.min, axis)) / room;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    Vec2 position = contentPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float room = (Axis(content.max, axis) - Axis(content.min, axis)) -
                     (Axis(view.max, axis) - Axis(view.min, axis));
        if (room <= 0) continue;
        // The inverse of normalizedPosition: 0.75 with a room of 200 puts the content's low edge
        // 150 below the view's. p is not clamped, and an axis without room is left alone.
        float targetMin = Axis(view.min, axis) - Axis(p, axis) * room;
        Axis(position, axis) += targetMin - Axis(content.min, axis);
    }
    SetContentPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Stops a glide already at this stage, without waiting for OnBeginDrag.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    RectTransform* view = viewport();
    if (!content_ || !view) return;
    dragging_ = true;
    // From where the finger went down, so the content stays under it once the drag threshold is passed.
    pointerStart_ = view->ScreenToLocal(event.pressPosition);
    contentStart_ = contentPosition();
    onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* view = viewport();
    if (!dragging_ || !view) return;
    // Measured from the drag's start each time, not from the last event, so the rubber band
    // applies once to the whole distance instead of compounding.
    Vec2 target = contentStart_ + (view->ScreenToLocal(event.position) - pointerStart_);
    SetContentPosition(Restrict(target, contentPosition()));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // velocity_ is kept on purpose: LateUpdate turns it into the glide.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
    if (!content_ || dragging_) return;
    // A notch away from the user shows what lies above (vertical) or to the left (horizontal).
    Vec2 move = vertical_ ? Vec2{0, -event.scrollDelta} : Vec2{event.scrollDelta, 0};
    Vec2 position = contentPosition() + move * scrollSensitivity_;
    velocity_ = {};
    // Even elastic content stops dead at the end for the wheel, with no overshoot.
    if (movement_ != ScrollMovement::Unrestricted) position += OutOfBounds(position - contentPosition());
    SetContentPosition(position);
    // Raised for a step at the very end too, where SetContentPosition finds no change and stays
    // silent.
    onScroll.Invoke();
}

void ScrollRect::LateUpdate() {
    float dt = Time::unscaledDeltaTime();
    // A zero step would divide by zero in the drag velocity below.
    if (!content_ || dt <= 0) return;
    Vec2 position = contentPosition();
    Vec2 offset = OutOfBounds();
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
        for (int axis = 0; axis < 2; ++axis) {
            if (axis == 0 ? !horizontal_ : !vertical_) {
                Axis(velocity_, axis) = 0;
                continue;
            }
            float& p = Axis(position, axis);
            float& v = Axis(velocity_, axis);
            float o = Axis(offset, axis);
            // Outside the bounds the spring replaces inertia and works even with inertia off.
            // Below 0.01 the content is put exactly on the edge, so the approach ends.
            if (movement_ == ScrollMovement::Elastic && o != 0) {
                if (std::fabs(o) < 0.01f) {
                    p += o;
                    v = 0;
                    continue;
                }
                p = Mathf::SmoothDamp(p, p + o, v, elasticity_, Mathf::Infinity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia_) {
                // The power makes the decay independent of frame rate: at a rate of 0.135, a speed
                // of 1000 falls to about 367 after half a second.
                v *= std::pow(decelerationRate_, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        // Elastic content is not corrected here, so a glide may run past the end and be sprung
        // back from the next frame on.
        if (movement_ == ScrollMovement::Clamped) position += OutOfBounds(position - contentPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia_) {
        Vec2 moved = (contentPosition() - previousPosition_) / dt;
        // At 60 frames per second each frame takes over a sixth of the difference. This smooths
        // jitter, and a finger held still before release lets the velocity fade.
        velocity_ = Vec2::Lerp(velocity_, moved, std::min(1.f, dt * 10));
    }
    previousPosition_ = contentPosition();
}

void ScrollRect::OnDisable() {
    // A drag cut off by disabling would otherwise leave dragging_ set, which blocks the wheel and
    // the glide.
    dragging_ = false;
    velocity_ = {};
}

ENGINE_REGISTER_COMPONENT(ScrollRect)

}  // namespace engine
