#pragma once
// The flings worth trying on a level, most promising first: the torso or the head carried onto each
// hazard, thrown past it, slammed into it or lobbed over an obstacle onto it; then the same later in the
// level's life (for moving traps); then the limbs; then loose bodies dropped onto the ragdoll.
#include <vector>

#include "tools/levelcheck/FlingPlayer.h"
#include "tools/levelcheck/LevelScan.h"

namespace levelcheck {

class FlingPlanner {
  public:
    // Hazards whose aim points are closer than this are one target.
    static constexpr float SameTarget = 0.6f;

    static std::vector<Fling> Plan(const LevelScan& scan, int maxTries);
};

}  // namespace levelcheck
