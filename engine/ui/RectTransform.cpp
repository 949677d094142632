#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::SetAnchorMin(Vec2 v) {
    SyncFromTransform();
    anchorMin_ = v;
    Apply();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    SyncFromTransform();
    anchorMax_ = v;
    Apply();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SyncFromTransform();
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

void RectTransform::SetPivot(Vec2 v) {
    SyncFromTransform();
    pivot_ = v;
    Apply();
}

Vec2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    SyncFromTransform();
    anchoredPosition_ = p;
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    SyncFromTransform();
    sizeDelta_ = v;
    Apply();
}

void RectTransform::SetPlacement(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta) {
    SyncFromTransform();
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    Apply();
}

Vec3 RectTransform::localScale() const {
    return transform()->localScale();
}
void RectTransform::SetLocalScale(Vec3 s) {
    transform()->SetLocalScale(s);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentRect();
    Vec2 delta = sizeDelta_;
    if (axis == Axis::Horizontal)
        delta.x = size - (anchorMax_.x - anchorMin_.x) * parent.width;
    else
        delta.y = size - (anchorMax_.y - anchorMin_.y) * parent.height;
    SetSizeDelta(delta);
}

Rect RectTransform::ParentRect() const {
    Transform* parent = transform()->parent();
    if (!parent) return {};
    RectTransform* rt = parent->gameObject()->GetComponent<RectTransform>();
    return rt ? rt->rect() : Rect{};
}

Vec2 RectTransform::SizeIn(const Rect& parentRect) const {
    return {(anchorMax_.x - anchorMin_.x) * parentRect.width + sizeDelta_.x,
            (anchorMax_.y - anchorMin_.y) * parentRect.height + sizeDelta_.y};
}

Vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    Vec2 lo{parentRect.x + anchorMin_.x * parentRect.width, parentRect.y + anchorMin_.y * parentRect.height};
    Vec2 hi{parentRect.x + anchorMax_.x * parentRect.width, parentRect.y + anchorMax_.y * parentRect.height};
    return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

Rect RectTransform::rect() const {
    Vec2 size = canvas_ ? canvas_->size() : SizeIn(ParentRect());
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SyncFromTransform() const {
    if (!hasPlaced_ || canvas_) return;
    Vec2 local = transform()->localPosition().xy();
    if (local == placed_) return;
    anchoredPosition_ += local - placed_;
    placed_ = local;
}

void RectTransform::Apply() {
    if (canvas_) {
        canvas_->Place();
        return;
    }
    ApplyInParent(ParentRect());
}

void RectTransform::ApplyInParent(const Rect& parentRect) {
    if (canvas_) {
        canvas_->Place();
        return;
    }
    SyncFromTransform();
    Vec2 local = AnchorReference(parentRect) + anchoredPosition_;
    Vec3 current = transform()->localPosition();
    if (current.xy() != local) transform()->SetLocalPosition({local, current.z});
    placed_ = local;
    hasPlaced_ = true;
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
    Rect r = rect();
    const Affine2& m = transform()->LocalToWorld();
    return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
            m.Apply({r.xMax(), r.yMin()})};
}

Rect RectTransform::ScreenRect() const {
    auto corners = ScreenCorners();
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::ScreenCenter() const {
    return transform()->TransformPoint(rect().Center());
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    return transform()->InverseTransformPoint(screen);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Rect r = rect();
    Vec2 p = ScreenToLocal(screen);
    // Closed on every side, so an element exactly as large as the screen takes a tap on its edge.
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

ENGINE_REGISTER_COMPONENT(RectTransform)

}  // namespace engine
