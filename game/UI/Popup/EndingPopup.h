#pragma once
// The ending, after the last puzzle level is won: every level done and the coins the player has, with
// the ways on — the fights, or the level list from the first level.
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

class EndingPopup : public engine::Component {
  public:
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> doneText;

    void OnOpen();
    void OnClose();
    void OnClickFights();
    void OnClickLevels();

    template <class F>
    static void Describe(F& f) {
        f.Field("coinsText", &EndingPopup::coinsText);
        f.Field("doneText", &EndingPopup::doneText);
        f.Method("OnClickFights", &EndingPopup::OnClickFights);
        f.Method("OnClickLevels", &EndingPopup::OnClickLevels);
    }
};

}  // namespace game
