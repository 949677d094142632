#pragma once
// Walks the active elements of a root canvas in drawing order (an element before its children, siblings
// in order), carrying what the elements above decide for those below: the product of the canvas groups'
// alphas, whether the pointer may hit them, and the clip of the masks above. Each element comes with
// its UI components, found in one pass over the object's components.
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
        state.rect = nullptr;
        state.graphic = nullptr;
        state.selectable = nullptr;
        state.layout = nullptr;
        bool masks = false;
        for (const auto& owned : o->components()) {
            Component* c = owned.get();
            if (auto* rt = dynamic_cast<RectTransform*>(c)) {
                state.rect = rt;
                continue;
            }
            if (!c->enabled()) {
                // A nested canvas switched off hides its part of the tree.
                if (!isRoot && dynamic_cast<Canvas*>(c)) return;
                continue;
            }
            if (auto* g = dynamic_cast<Graphic*>(c)) {
                if (!state.graphic) state.graphic = g;
            } else if (auto* s = dynamic_cast<Selectable*>(c)) {
                if (!state.selectable) state.selectable = s;
            } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
                state.alpha = group->ignoreParentGroups() ? group->alpha() : state.alpha * group->alpha();
                state.blocksRaycasts = group->ignoreParentGroups()
                                           ? group->blocksRaycasts()
                                           : state.blocksRaycasts && group->blocksRaycasts();
            } else if (auto* layout = dynamic_cast<LinearLayoutGroup*>(c)) {
                if (!state.layout) state.layout = layout;
            } else if (dynamic_cast<RectMask*>(c)) {
                masks = true;
            }
        }
        visit(state);
        UiElement below = state;
        if (masks && state.rect) below.clip = Intersect(state.clip, state.rect->ScreenRect());
        for (Transform* child : o->transform()->children())
            WalkObject(child->gameObject(), below, visit, false);
    }
};

}  // namespace engine
