#pragma once
// Ideas that matter: with the idea's key piece taken away (the portal, the rope, the bomb, the switch, the
// car...) the level's stored winning fling must no longer win; a fling that wins anyway bypasses the idea.
#include <string>
#include <vector>

#include "tools/levelcheck/IdeaSpread.h"

namespace levelcheck {

class KeyPieceCheck {
  public:
    // The levels (of those with a key piece) whose stored fling still wins without it, one line each.
    static std::vector<std::string> Bypassed(const std::vector<LevelIdea>& ideas, float patience);
    // Prints them and the figures; true when no idea is bypassed.
    static bool Report(float patience);
};

}  // namespace levelcheck
