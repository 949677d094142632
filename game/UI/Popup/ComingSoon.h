#pragma once
// A popup shown over the endless fight; its back button leaves that fight for the mode screen.
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class ComingSoon : public engine::Component {
  public:
    engine::Ref<engine::CanvasGroup> container;

    void OnOpen();
    void OnClose();
    // Only in the endless mode; elsewhere the button does nothing.
    void OnClickBack();

    template <class F>
    static void Describe(F& f) {
        f.Field("container", &ComingSoon::container);
        f.Method("OnClickBack", &ComingSoon::OnClickBack);
    }
};

}  // namespace game
