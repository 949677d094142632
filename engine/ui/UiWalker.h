#pragma once
// Walks the active elements of a root canvas in drawing order (an element before its children, siblings
// in order), carrying what the elements above decide for those below: the product of the canvas groups'
// alphas, whether the pointer may hit them, and the clip of the masks above. Each element comes with
// its UI components (see RectTransform::parts; an object without a RectTransform has none).
#include <optional>

#include "engine/core/Vector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

struct UiElement {
    SceneObject* object = nullptr;
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;        // the first enabled graphic
    Selectable* selectable = nullptr;  // the first enabled selectable
    LinearLayoutGroup* layout = nullptr;
    Rect parentRect;  // the parent's rectangle in the parent's units (empty above a root canvas)
    Rect localRect;   // this element's rectangle in its own units
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  // screen pixels
};

class UiWalker {
  public:
    // visit(UiElement&) runs before the element's children are walked, so it may still move them.
    template <class Visit>
    static void Walk(Canvas& canvas, Visit&& visit) {
        if (!canvas.isActiveAndEnabled()) return;
        UiElement top;
        WalkObject(canvas.gameObject(), top, visit, true);
    }

    static std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b);

  private:
    template <class Visit>
    static void WalkObject(SceneObject* o, UiElement state, Visit& visit, bool isRoot) {
        if (!o->activeInHierarchy() || o->destroyPending()) return;
        state.object = o;
        state.rect = RectTransform::Of(*o);
        UiParts parts = state.rect ? state.rect->parts() : UiParts{};
        // A nested canvas switched off hides its part of the tree.
        if (!isRoot && parts.canvas && !parts.canvas->enabled()) return;
        auto on = [](auto* c) { return c && c->enabled() ? c : nullptr; };
        state.localRect = state.rect ? state.rect->RectIn(state.parentRect) : Rect{};
        state.graphic = on(parts.graphic);
        state.selectable = on(parts.selectable);
        state.layout = on(parts.layout);
        if (CanvasGroup* group = on(parts.group)) {
            state.alpha = group->ignoreParentGroups() ? group->alpha() : state.alpha * group->alpha();
            state.blocksRaycasts = group->ignoreParentGroups()
                                       ? group->blocksRaycasts()
                                       : state.blocksRaycasts && group->blocksRaycasts();
        }
        visit(state);
        UiElement below = state;
        below.parentRect = state.localRect;
        if (on(parts.mask) && state.rect)
            below.clip = Intersect(state.clip, state.rect->ScreenBounds(state.localRect));
        for (Transform* child : o->transform()->children())
            WalkObject(child->gameObject(), below, visit, false);
    }
};

}  // namespace engine
