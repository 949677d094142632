#pragma once
// The choice between the bonus fight levels and the endless fight, with the best kill record.
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class GameModePopup : public engine::Component {
  public:
    engine::Ref<engine::Text> BestKill;
    engine::Ref<engine::CanvasGroup> container;

    void OnOpen();
    void OnClose();
    void OnClickBack();
    void OnClickEndless();
    void OnClickGameSpecialLv();

    template <class F>
    static void Describe(F& f) {
        f.Field("BestKill", &GameModePopup::BestKill);
        f.Field("container", &GameModePopup::container);
        f.Method("OnClickBack", &GameModePopup::OnClickBack);
        f.Method("OnClickEndless", &GameModePopup::OnClickEndless);
        f.Method("OnClickGameSpecialLv", &GameModePopup::OnClickGameSpecialLv);
    }
};

}  // namespace game
