#pragma once
// Base of the widgets a finger presses (buttons, toggles, sliders): the interactable flag (together with
// the canvas groups above), the pressed state and the tint it gives its target graphic. On an object
// without an enabled graphic the ray cast hits the selectable by its own rectangle.
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
class RectTransform;

class Selectable : public Component, public PointerPressHandler {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // The own flag and every canvas group above.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);
    Color normalColor() const { return normalColor_; }
    Color pressedColor() const { return pressedColor_; }
    Color disabledColor() const { return disabledColor_; }
    RectTransform* rectTransform() const;

    // Gives the target graphic the tint of the current state.
    void RefreshTint();

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("interactable", &Selectable::interactable_);
        f.Field("targetGraphic", &Selectable::targetGraphic_);
        f.Field("normalColor", &Selectable::normalColor_);
        f.Field("pressedColor", &Selectable::pressedColor_);
        f.Field("disabledColor", &Selectable::disabledColor_);
    }

  private:
    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> targetGraphic_;
    Color normalColor_ = Color::White();
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
    mutable Ref<RectTransform> rect_;
};

}  // namespace engine
