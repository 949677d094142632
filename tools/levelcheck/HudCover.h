#pragma once
// What of a level the in-level interface covers: the shipped HUD (the level title, the coin bar, the four
// buttons, the FREE offer, the native-ad card and the folded banner, each as the game scene lays it out for
// the screen), laid over the level as the camera frames it. A press on a body under a button is swallowed
// by the button, and a hazard under one is hidden from the player: neither may be covered.
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "tools/levelcheck/LayoutCheck.h"

namespace levelcheck {

struct HudElement {
    std::string name;   // "FREE offer"
    engine::Rect rect;  // screen pixels, origin bottom left
};

class HudCover {
  public:
    // The HUD of "Scenes/Game" on a screen of this shape, every element shown (read afresh, so a change of
    // the scene is checked as it stands); empty after a line on stderr when the scene does not read.
    static std::vector<HudElement> Elements(const ScreenShape& shape);
};

}  // namespace levelcheck
