#pragma once
// Which traps the levels use: every trap and hazard template (Prefabs/Traps, Prefabs/Hazards) and every
// trap component (a game component on a trap, or on a level's own object, that is not part of the ragdoll,
// the drag or the level root) must turn up in at least `Least` levels after the first 30, so none of the
// game's traps is shown once and forgotten. Read from the template files, templates expanded, including
// those a component names ("Prefabs/Traps/RopeSegment").
#include <map>
#include <string>
#include <vector>

namespace levelcheck {

struct TrapUse {
    std::string name;  // "Prefabs/Traps/Saw" or a component type, "TrapBoom"
    std::vector<int> levels;
};

class TrapCoverage {
  public:
    static constexpr int Least = 3;
    static constexpr int After = 30;

    // Every trap of the game with the levels past `After` that use it, from the given levels.
    static std::vector<TrapUse> Of(const std::vector<int>& levels);
    // Prints one line per trap; true when each is used often enough.
    static bool Report(const std::vector<TrapUse>& uses);
};

}  // namespace levelcheck
