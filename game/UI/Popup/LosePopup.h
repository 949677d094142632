#pragma once
// A short lose screen: a sad animation, then the level restarts by itself after 3 s. Nothing in the
// puzzle loop opens it; whatever shows it calls OnOpen.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

class LosePopup : public engine::Component {
  public:
    static constexpr float restartDelay = 3.f;

    engine::Ref<engine::SkeletonAnimation> animLose;  // plays "animation" once

    void OnOpen();
    // Restarts the level (an interstitial first from level 4 on) and gives the controls back.
    void OnClose();

    template <class F>
    static void Describe(F& f) {
        f.Field("animLose", &LosePopup::animLose);
    }
};

}  // namespace game
