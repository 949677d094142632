/*
 * Funnels pointer clicks and calls from code through one check, so an inactive or non-interactable
 * button raises nothing.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

ENGINE_REGISTER_COMPONENT(Button)

}  // namespace engine
