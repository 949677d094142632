#pragma once
// The open and close of the fight result popups: opening fades the container in over 0.5 s and pops
// every listed button in by its "Display" tween; closing drops the alpha to 0 and the buttons to scale 0.
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class PopupOpening {
  public:
    static constexpr float FadeSeconds = 0.5f;

    static void FadeIn(engine::CanvasGroup* container);
    static void PopButtons(const std::vector<engine::Ref<engine::Transform>>& buttons);
    static void Close(engine::SceneObject* popup, engine::CanvasGroup* container,
                      const std::vector<engine::Ref<engine::Transform>>& buttons);
};

}  // namespace game
