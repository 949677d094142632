#pragma once
// The gacha of cases, a popup over the home screen. For now it opens and closes; the wheel and its
// prizes come with the gacha.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class GachaPopup : public engine::Component {
  public:
    void OnOpen();
    void OnClose();

    template <class F>
    static void Describe(F& f) {
        f.Method("OnClose", &GachaPopup::OnClose);
    }
};

}  // namespace game
