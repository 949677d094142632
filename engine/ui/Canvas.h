#pragma once
// A screen-overlay canvas: the root of a user-interface tree, drawn over the world. A root canvas (one
// without a canvas above it) covers the whole screen; its rectangle is the screen size divided by the
// scale of the CanvasScaler on the same object, and its Transform maps canvas units to screen pixels.
// Root canvases are drawn in increasing sorting order (ties in the order they were enabled), each tree
// in hierarchy order. A canvas inside another canvas is laid out and drawn as part of its parent.
//
// A root canvas should be a root object of the scene: it places its own Transform over the screen.
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class RectTransform;
class CanvasScaler;

class Canvas final : public Component {
  public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool isRootCanvas() const { return root_; }
    // Canvas units per screen pixel's inverse: 2 means one canvas unit covers two pixels.
    float scaleFactor() const;
    // The canvas rectangle in canvas units.
    Vec2 size() const;
    RectTransform* rectTransform() const;
    // Sets the Transform of a root canvas from the screen size and the scale.
    void Place();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("sortingOrder", &Canvas::sortingOrder_);
    }

  private:
    int sortingOrder_ = 0;
    bool root_ = false;
    Ref<RectTransform> rect_;
    mutable Ref<CanvasScaler> scaler_;
};

}  // namespace engine
