#pragma once
// The lose screen of a bonus or boss fight: replay it, or skip it after a rewarded advertisement.
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class LoseSpecialPopup : public engine::Component {
  public:
    engine::Ref<engine::CanvasGroup> container;
    engine::Ref<engine::Button> buttonNext;
    std::vector<engine::Ref<engine::Transform>> listButton;

    void OnOpen();
    void OnClose();
    void OnClickReplayLevel();
    void NextLevel();

    template <class F>
    static void Describe(F& f) {
        f.Field("container", &LoseSpecialPopup::container);
        f.Field("buttonNext", &LoseSpecialPopup::buttonNext);
        f.Field("listButton", &LoseSpecialPopup::listButton);
        f.Method("OnClickReplayLevel", &LoseSpecialPopup::OnClickReplayLevel);
        f.Method("NextLevel", &LoseSpecialPopup::NextLevel);
    }
};

}  // namespace game
