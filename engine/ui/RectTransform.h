#pragma once
// The rectangle of a user-interface element, laid out from its parent's rectangle: the anchors pick a
// point or a stretch of the parent (fractions 0..1 from its bottom-left corner), the pivot is the point
// of the element (fractions of its own size) that sits at the anchored position, and sizeDelta is the
// size beyond the anchors' stretch. The object's Transform carries the result: its local position is the
// pivot, and its rotation and scale turn and scale the rectangle. Under a screen-overlay canvas the
// world units are screen pixels (origin bottom left).
//
// Moving the Transform directly (a position tween) moves the anchored position by the same amount.
#include <array>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LinearLayoutGroup;
class RectMask;
class Selectable;

// The interface components on one object (the first of each kind).
struct UiParts {
    Graphic* graphic = nullptr;
    Selectable* selectable = nullptr;
    CanvasGroup* group = nullptr;
    LinearLayoutGroup* layout = nullptr;
    RectMask* mask = nullptr;
    Canvas* canvas = nullptr;
};

class RectTransform final : public Component {
  public:
    // The RectTransform of an object, or null.
    static RectTransform* Of(const SceneObject& object);
    // The interface components on this object, looked up again whenever its components change.
    const UiParts& parts() const;

    enum class Axis { Horizontal, Vertical };

    Vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 v);
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 v);
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v);
    // The Transform's scale, for convenience.
    Vec3 localScale() const;
    void SetLocalScale(Vec3 s);
    // All four at once (layout groups and list views place children this way).
    void SetPlacement(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta);
    void SetPlacement(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta,
                      const Rect& parentRect);
    // Changes sizeDelta so the rectangle gets `size` along the axis with the anchors as they are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in the element's own units, relative to its pivot; RectIn takes the parent's
    // rectangle as known (the layout pass walks down with it instead of asking up the tree).
    Rect rect() const;
    Rect RectIn(const Rect& parentRect) const;
    Vec2 size() const { return rect().Size(); }
    // Corners in screen pixels: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> ScreenCorners() const;
    // Bounds of the corners; ScreenBounds of a rectangle in the element's own units.
    Rect ScreenRect() const;
    Rect ScreenBounds(const Rect& local) const;
    Vec2 ScreenCenter() const;
    // A screen point in the element's own units (relative to its pivot).
    Vec2 ScreenToLocal(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen, const Rect& local) const;

    // Places the Transform from the parent's rectangle (done for every element by the UI layout pass,
    // and at once by the setters above).
    void Apply();
    void ApplyInParent(const Rect& parentRect);
    // The parent's rectangle, in the parent's own units (empty when the parent is no UI element).
    Rect ParentRect() const;

    void Awake() override { Apply(); }

    template <class F>
    static void Describe(F& f) {
        f.Field("anchorMin", &RectTransform::anchorMin_);
        f.Field("anchorMax", &RectTransform::anchorMax_);
        f.Field("pivot", &RectTransform::pivot_);
        f.Field("anchoredPosition", &RectTransform::anchoredPosition_);
        f.Field("sizeDelta", &RectTransform::sizeDelta_);
    }

  private:
    friend class Canvas;
    Vec2 SizeIn(const Rect& parentRect) const;
    Vec2 AnchorReference(const Rect& parentRect) const;
    // Takes over a move of the Transform made since the last placement.
    void SyncFromTransform() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    mutable Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};

    mutable Vec2 placed_{};  // the local position written last
    mutable Ref<RectTransform> parentRect_;
    mutable const Transform* parentSeen_ = nullptr;
    mutable UiParts parts_;
    mutable std::vector<Ref<Component>> partsSeen_;  // the components parts_ was found among
    mutable bool hasPlaced_ = false;
    Ref<Canvas> canvas_;  // set while a root canvas on this object owns the rectangle
};

}  // namespace engine
