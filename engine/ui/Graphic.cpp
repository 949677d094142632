/*
 * Supplies hit testing and final colour for visible elements. The RectTransform is looked up on
 * first use and kept; without one, the default ray cast never hits.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    if (!rect_) rect_ = gameObject()->GetComponent<RectTransform>();
    return rect_.get();
}

bool Graphic::Raycast(Vec2 screen, const Rect& rect) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screen, rect);
}

Color Graphic::DrawColor(float alpha) const {
    Color c = color_ * tint_;
    c.a *= alpha;
    return c;
}

}  // namespace engine
