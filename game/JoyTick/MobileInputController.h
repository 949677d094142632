#pragma once
// A virtual stick made of a base and a knob: pressing or dragging on it points the stick from the base's
// centre toward the finger, each axis in -1..1 (half the base's size less half the knob's is full
// travel); past the edge the direction keeps unit length and the knob stays on the edge. Letting go, or
// switching the stick off, centres it.
#include "engine/core/Vector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace game {

class MobileInputController : public engine::Component,
                              public engine::PointerPressHandler,
                              public engine::DragHandler {
  public:
    engine::Ref<engine::RectTransform> Background;
    engine::Ref<engine::RectTransform> Knob;  // a child of the base, anchored at its centre
    float Horizontal = 0;
    float Vertical = 0;
    float offset = 1;  // 1: the knob reaches the base's edge
    engine::Vec2 PointPosition{};

    engine::Vec2 Coordinate() const { return {Horizontal, Vertical}; }

    void Update() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnInitializePotentialDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("Background", &MobileInputController::Background);
        f.Field("Knob", &MobileInputController::Knob);
        f.Field("offset", &MobileInputController::offset);
    }

  private:
    void Follow(engine::Vec2 screen);
    void Centre();
};

}  // namespace game
