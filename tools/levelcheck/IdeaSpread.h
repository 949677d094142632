#pragma once
// How the generated levels spread their ideas (as tools/levelgen wrote them into Level/Ideas.json): no idea
// more than `Most` times in any `Window` consecutive levels, every trap of the game in each band of `Band`
// levels after 30, the late game's kinds of idea (chain reactions, timed hazards, decoys, grabbing the
// trap) all after level 100, and at least a quarter of the levels after 30 proved by a grab of something
// other than the stickman.
#include <string>
#include <vector>

namespace levelcheck {

struct LevelIdea {
    int level = 0;
    std::string idea;
    bool grab = false;  // won by grabbing the trap
    std::string key;    // the idea's key piece, a child of the level's root ("ShrinkPortal"); may be empty
};

class IdeaSpread {
  public:
    static constexpr int Window = 15, Most = 3, Band = 35, After = 30, LateFrom = 101;
    static constexpr double GrabShare = 0.25;

    // The levels' ideas from the assets; empty when there are none (a line on stderr if the file is bad).
    static std::vector<LevelIdea> Read();
    // The rules broken, each a line; empty: the spread holds.
    static std::vector<std::string> Faults(const std::vector<LevelIdea>& ideas);
    // Prints the faults and the figures; true when there are none.
    static bool Report();
};

}  // namespace levelcheck
