#pragma once
// An on-screen stick: a background (this element) and a knob. Pressing or dragging on the background
// points the stick from the background's centre towards the finger, each axis in -1..1 (half the
// background's size is full travel); beyond the edge the direction keeps unit length and the knob stays
// on the edge (scaled by handleRange). Releasing, or disabling the stick, centres it.
// Snapping rounds an axis to -1, 0 or 1 by the direction's angle: an axis reads 0 while the direction is
// within 22.5 degrees of the other axis, so the snapped stick gives the eight compass directions.
#include "engine/core/Vector.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class JoystickAxes { Both, Horizontal, Vertical };

class Joystick : public Component, public PointerPressHandler, public DragHandler {
  public:
    // The raw direction, length at most 1.
    Vec2 Direction() const { return input_; }
    // Each axis snapped when its snapping is on.
    float Horizontal() const;
    float Vertical() const;

    RectTransform* knob() const { return knob_.get(); }
    void SetKnob(RectTransform* knob) { knob_ = knob; }
    float handleRange() const { return handleRange_; }
    void SetHandleRange(float r) { handleRange_ = r; }
    float deadZone() const { return deadZone_; }
    void SetDeadZone(float d) { deadZone_ = d; }
    JoystickAxes axes() const { return axes_; }
    void SetAxes(JoystickAxes a) { axes_ = a; }
    bool snapX() const { return snapX_; }
    void SetSnapX(bool on) { snapX_ = on; }
    bool snapY() const { return snapY_; }
    void SetSnapY(bool on) { snapY_ = on; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnDisable() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("knob", &Joystick::knob_);
        f.Field("handleRange", &Joystick::handleRange_);
        f.Field("deadZone", &Joystick::deadZone_);
        f.Field("axes", &Joystick::axes_);
        f.Field("snapX", &Joystick::snapX_);
        f.Field("snapY", &Joystick::snapY_);
    }

  private:
    void Follow(Vec2 screen);
    void Centre();
    float Snap(float value, float other) const;

    Ref<RectTransform> knob_;
    float handleRange_ = 1;
    float deadZone_ = 0;
    JoystickAxes axes_ = JoystickAxes::Both;
    bool snapX_ = false;
    bool snapY_ = false;
    Vec2 input_{};
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::JoystickAxes, {engine::JoystickAxes::Both, "Both"},
                  {engine::JoystickAxes::Horizontal, "Horizontal"},
                  {engine::JoystickAxes::Vertical, "Vertical"})
