#pragma once
// A scroll view: dragging inside the viewport moves the content with the finger; let go, it glides on
// with inertia (velocity decays by decelerationRate per second) and, when elastic, springs back inside
// the viewport over about `elasticity` seconds (clamped: it never leaves). Scrolling runs on real time.
// The mouse wheel moves the content by scrollSensitivity per notch, kept inside the viewport.
// onBeginDrag fires when a drag starts; onValueChanged whenever the content moves.
#include <functional>

#include "engine/core/Vector.h"
#include "engine/reflect/EnumNames.h"
#include "engine/resources/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public DragHandler, public ScrollHandler {
  public:
    Event onBeginDrag;
    Event onValueChanged;  // normalizedPosition() says where it is
    Event onScroll;        // after a wheel step moved the content

    // The one component that lays out the content (a recycling list), told of every move before the
    // event's listeners; unlike a listener it costs no copy of the listener list per move.
    void SetContentObserver(std::function<void()> observer) { contentObserver_ = std::move(observer); }

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* rt) { content_ = rt; }
    // The viewport: the set one, else this object's rectangle.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* rt) { viewport_ = rt; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    ScrollMovement movementType() const { return movement_; }
    void SetMovementType(ScrollMovement m) { movement_ = m; }
    float elasticity() const { return elasticity_; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }
    bool dragging() const { return dragging_; }

    // The content's anchored position; setting it raises onValueChanged when it moves.
    Vec2 contentPosition() const;
    void SetContentPosition(Vec2 p);
    // 0..1 along each axis: x 0 shows the content's left end, y 0 its bottom end.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;
    void LateUpdate() override;
    void OnDisable() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("content", &ScrollRect::content_);
        f.Field("viewport", &ScrollRect::viewport_);
        f.Field("horizontal", &ScrollRect::horizontal_);
        f.Field("vertical", &ScrollRect::vertical_);
        f.Field("movementType", &ScrollRect::movement_);
        f.Field("elasticity", &ScrollRect::elasticity_);
        f.Field("inertia", &ScrollRect::inertia_);
        f.Field("decelerationRate", &ScrollRect::decelerationRate_);
        f.Field("scrollSensitivity", &ScrollRect::scrollSensitivity_);
        f.Field("onBeginDrag", &ScrollRect::onBeginDrag);
        f.Field("onValueChanged", &ScrollRect::onValueChanged);
        f.Field("onScroll", &ScrollRect::onScroll);
    }

  private:
    struct Bounds {
        Vec2 min, max;
    };
    // Content and viewport in the viewport's units; the content grown to the viewport's size when smaller.
    Bounds ContentBounds() const;
    Bounds ViewBounds() const;
    // How far the content must move, per axis, to sit inside the viewport.
    Vec2 OutOfBounds(Vec2 extraMove = {}) const;
    Vec2 Restrict(Vec2 position, Vec2 from) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    ScrollMovement movement_ = ScrollMovement::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 120;

    std::function<void()> contentObserver_;
    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 previousPosition_{};
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ScrollMovement, {engine::ScrollMovement::Unrestricted, "Unrestricted"},
                  {engine::ScrollMovement::Elastic, "Elastic"}, {engine::ScrollMovement::Clamped, "Clamped"})
