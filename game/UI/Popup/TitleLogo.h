#pragma once
// The title logo's entrance, shared by the home and the loading screen: "begin" once, a small settle of
// the logo's rectangle after 1.37 s, then "loop" for as long as the screen stays.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Vector.h"
#include "engine/ui/RectTransform.h"

namespace game {

class TitleLogo {
  public:
    static constexpr float settleDelay = 1.37f;
    static constexpr float settleDuration = 0.1f;
    static constexpr engine::Vec2 settledPosition{-8.76f, -12.01f};

    // The delayed settle belongs to `host`: it is dropped when the host's screen closes first.
    static void ChangeAnim(engine::Component* host, engine::SkeletonAnimation* logo,
                           engine::RectTransform* logoRect);
    // Moves the logo's rectangle to `position` over `duration`.
    static void MoveTo(engine::RectTransform* logoRect, engine::Vec2 position, float duration);
};

}  // namespace game
