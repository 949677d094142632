#pragma once
// A button: a click (press and release over it, without a drag in between) raises onClick once, when
// the button is interactable.
#include "engine/resources/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
  public:
    // Handlers bound by name in data ("Home.OnClickBtnPlay"), then listeners added in code.
    Event onClick;

    // Raises onClick as a click would (when the button is active and interactable).
    void Press();

    void OnPointerClick(PointerEventData& event) override;

    template <class F>
    static void Describe(F& f) {
        Selectable::Describe(f);
        f.Field("onClick", &Button::onClick);
    }
};

}  // namespace engine
