#pragma once
// The choice between the bonus fight levels and the endless fight, with the best kill record. For now it
// opens, shows the record and leads back home; the two fight modes come with the fights.
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class GameModePopup : public engine::Component {
  public:
    engine::Ref<engine::Text> BestKill;

    void OnOpen();
    void OnClose();
    void OnClickBack();

    template <class F>
    static void Describe(F& f) {
        f.Field("BestKill", &GameModePopup::BestKill);
        f.Method("OnClickBack", &GameModePopup::OnClickBack);
    }
};

}  // namespace game
