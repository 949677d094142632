#pragma once
// What the result screens of the fights share: coming up over the decided fight, going to another fight
// behind the fade, and the way out after the last bonus fight.
#include <functional>

#include "engine/ui/CanvasGroup.h"

namespace game {

// Fades a result screen's container in; the weapon shop, if it is open, closes under it.
void ShowFightResult(engine::CanvasGroup* container);
// Fades the screen, then runs `close` (the result screen closes), `load` (the next fight loads) and opens
// the fight screen over it for its countdown.
void GoToFight(std::function<void()> close, std::function<void()> load);
// After a bonus fight is won or skipped: the next fight loads under the fight screen's countdown; after
// the last one the fight screen closes and the mode screen opens (it leads to the endless fight from
// there). True when a fight loaded.
bool OpenNextBonusFight();

}  // namespace game
