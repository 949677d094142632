#pragma once
// The in-level controls: the level label and the back, replay and skip buttons. Their handlers and the
// banner switches come with the screen.
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class GamePlay : public engine::Component {
  public:
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnSkip;
    engine::Ref<engine::Button> btnReply;
    engine::Ref<engine::Text> txtShowLv;  // "LEVEL " and the number

    void OnClose();

    template <class F>
    static void Describe(F& f) {
        f.Field("btnBack", &GamePlay::btnBack);
        f.Field("btnSkip", &GamePlay::btnSkip);
        f.Field("btnReply", &GamePlay::btnReply);
        f.Field("txtShowLv", &GamePlay::txtShowLv);
    }
};

}  // namespace game
