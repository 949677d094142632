#pragma once
// A button: a click (press and release over it, without a drag in between) raises onClick once, when
// the button is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
  public:
    UiEvent<> onClick;

    // Raises onClick as a click would (when the button is active and interactable).
    void Press();

    void OnPointerClick(PointerEventData& event) override;

    template <class F>
    static void Describe(F& f) {
        Selectable::Describe(f);
    }
};

}  // namespace engine
