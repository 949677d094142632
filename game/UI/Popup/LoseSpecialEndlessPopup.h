#pragma once
// The screen after the player dies in the endless fight: the kills of this run and the record, a replay
// and the way back to the mode screen.
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class LoseSpecialEndlessPopup : public engine::Component {
  public:
    engine::Ref<engine::CanvasGroup> container;
    engine::Ref<engine::Text> BestKill;
    engine::Ref<engine::Text> KillCurrentTx;
    std::vector<engine::Ref<engine::Transform>> listButton;

    void OnOpen();
    void OnClose();
    void OnClickReplayLevel();
    void OnClickHome();

    template <class F>
    static void Describe(F& f) {
        f.Field("container", &LoseSpecialEndlessPopup::container);
        f.Field("BestKill", &LoseSpecialEndlessPopup::BestKill);
        f.Field("KillCurrentTx", &LoseSpecialEndlessPopup::KillCurrentTx);
        f.Field("listButton", &LoseSpecialEndlessPopup::listButton);
        f.Method("OnClickReplayLevel", &LoseSpecialEndlessPopup::OnClickReplayLevel);
        f.Method("OnClickHome", &LoseSpecialEndlessPopup::OnClickHome);
    }
};

}  // namespace game
