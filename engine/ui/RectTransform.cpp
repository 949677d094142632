/*
 * Turns anchors, pivot, anchored position and size into a Transform position, and answers
 * questions about the resulting rectangle. Setters change the stored values and then place the
 * element through Apply and ApplyInParent; sizes are derived on demand from the parent's
 * rectangle, up the tree until a canvas or a parent without a RectTransform. placed_ records the
 * last position written, which lets SyncFromTransform recognise moves made directly on the
 * Transform. While canvas_ is set, the canvas supplies the size and does the placing.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <typeinfo>

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"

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

// Both anchors change before the single placement, so the element is not placed from a
// half-updated pair.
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
    // Syncing must come before the assignment: a pending Transform move would otherwise be added
    // to the new position by the sync inside ApplyInParent.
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
    SetPlacement(anchorMin, anchorMax, anchoredPosition, sizeDelta, ParentRect());
}

void RectTransform::SetPlacement(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta,
                                 const Rect& parentRect) {
    // Absorbs any pending move first, so it cannot shift the position assigned below.
    SyncFromTransform();
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    ApplyInParent(parentRect);
}

Vec3 RectTransform::localScale() const {
    return transform()->localScale();
}
void RectTransform::SetLocalScale(Vec3 s) {
    transform()->SetLocalScale(s);
}

// Solves the size formula of SizeIn for sizeDelta: with a parent 400 wide and anchors 0 to 1,
// asking for 300 stores -100. The size is not pinned, so a stretched element still follows later
// changes of its parent.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentRect();
    Vec2 delta = sizeDelta_;
    if (axis == Axis::Horizontal)
        delta.x = size - (anchorMax_.x - anchorMin_.x) * parent.width;
    else
        delta.y = size - (anchorMax_.y - anchorMin_.y) * parent.height;
    SetSizeDelta(delta);
}

RectTransform* RectTransform::Of(const SceneObject& object) {
    // An exact type test: RectTransform is final, and this runs for every element of every layout pass.
    for (const auto& c : object.components())
        if (typeid(*c) == typeid(RectTransform)) return static_cast<RectTransform*>(c.get());
    return nullptr;
}

// The cached result is reused while the component list matches partsSeen_ entry by entry; an
// added, removed, replaced or reordered component triggers a rebuild.
const UiParts& RectTransform::parts() const {
    const auto& components = gameObject()->components();
    bool stale = components.size() != partsSeen_.size();
    for (size_t i = 0; !stale && i < components.size(); ++i)
        stale = partsSeen_[i].get() != components[i].get();
    if (!stale) return parts_;
    parts_ = {};
    partsSeen_.clear();
    for (const auto& owned : components) {
        Component* c = owned.get();
        partsSeen_.push_back(c);
        // Each component fills at most one slot, the first kind that matches in this chain, and an
        // occupied slot keeps its earlier component.
        if (c == this || c == transform()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            if (!parts_.graphic) parts_.graphic = g;
        } else if (auto* s = dynamic_cast<Selectable*>(c)) {
            if (!parts_.selectable) parts_.selectable = s;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            if (!parts_.group) parts_.group = group;
        } else if (auto* layout = dynamic_cast<LinearLayoutGroup*>(c)) {
            if (!parts_.layout) parts_.layout = layout;
        } else if (auto* mask = dynamic_cast<RectMask*>(c)) {
            if (!parts_.mask) parts_.mask = mask;
        } else if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            if (!parts_.canvas) parts_.canvas = canvas;
        }
    }
    return parts_;
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = transform()->parent();
    if (!parent) return {};
    // The cached RectTransform counts only for the parent it was found on, so reparenting forces a
    // new search. A parent without one is searched on every call, which picks up a RectTransform
    // added later.
    RectTransform* rt = parent == parentSeen_ ? parentRect_.get() : nullptr;
    if (!rt) {
        rt = Of(*parent->gameObject());
        parentRect_ = rt;
        parentSeen_ = parent;
    }
    return rt ? rt->rect() : Rect{};
}

// Equal anchors make sizeDelta the size itself; anchors 0 to 1 in a parent 400 wide with a
// sizeDelta of -20 give 380.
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
    // With a canvas the parent does not affect the size, so the walk up the tree is skipped.
    return RectIn(canvas_ ? Rect{} : ParentRect());
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    Vec2 size = canvas_ ? canvas_->size() : SizeIn(parentRect);
    // The origin is the pivot: a 100 by 40 element with pivot (0.5, 0) starts at (-50, 0).
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SyncFromTransform() const {
    // Before the first placement there is no written position to compare with, and the stored
    // anchored position must stand.
    if (!hasPlaced_ || canvas_) return;
    Vec2 local = transform()->localPosition().xy();
    if (local == placed_) return;
    // Adds just the difference: a Transform moved from x = 50 to 60 raises the anchored x by 10.
    // Updating placed_ keeps the same move from being counted twice.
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

// Syncs before computing, or a direct move of the Transform would be overwritten. The depth in z
// is kept, and the Transform is written only when x or y differs.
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
    return ScreenBounds(rect());
}

// Takes the minimum and maximum over all four corners because rotation or negative scale can make
// any of them the lowest. The bounds stay axis-aligned, so a 100-unit square turned by 45 degrees
// yields about 141 by 141.
Rect RectTransform::ScreenBounds(const Rect& r) const {
    const Affine2& m = transform()->LocalToWorld();
    const Vec2 corners[4] = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}),
                             m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.yMin()})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::ScreenCenter() const {
    // Uses the middle of the rectangle, which differs from the Transform's position unless the
    // pivot is (0.5, 0.5).
    return transform()->TransformPoint(rect().Center());
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
    return transform()->InverseTransformPoint(screen);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    return ContainsScreenPoint(screen, rect());
}

bool RectTransform::ContainsScreenPoint(Vec2 screen, const Rect& r) const {
    // Testing in local units respects rotation and scale, where the screen bounds would also
    // accept points outside a turned element.
    Vec2 p = ScreenToLocal(screen);
    // Closed on every side, so an element exactly as large as the screen takes a tap on its edge.
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

ENGINE_REGISTER_COMPONENT(RectTransform)

}  // namespace engine
