#pragma once
// Flings a player might try without a plan: a random grab on any body a finger can take (a part of the
// ragdoll or a loose body), a straight pull in a random direction and length, at a random moment and pace.
// The same seed gives the same flings, so figures made from them repeat.
#include <cstdint>
#include <vector>

#include "tools/levelcheck/FlingPlayer.h"
#include "tools/levelcheck/LevelScan.h"

namespace levelcheck {

class RandomFlings {
  public:
    // `looseOnly`: grabs of the loose bodies alone (the traps, crates and bombs), never of him.
    static std::vector<Fling> Make(const LevelScan& scan, uint32_t seed, int count, bool looseOnly = false);
};

}  // namespace levelcheck
