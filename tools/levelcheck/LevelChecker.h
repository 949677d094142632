#pragma once
// Proves that a puzzle level can be won: plays the level's stored winning fling first, and when there is
// none (or it no longer wins) searches the planner's flings, each on a freshly loaded level, until one
// wins or the tries run out.
#include <optional>
#include <string>
#include <vector>

#include "game/Level/WinningFling.h"
#include "tools/levelcheck/FlingPlayer.h"

namespace levelcheck {

struct LevelReport {
    int level = 0;
    bool loaded = false;
    bool won = false;
    int tries = 0;
    int plannedTries = 0;     // what the search had in hand
    bool triedKnown = false;  // the stored fling was played first
    bool knownFlingWon = false;
    std::string idea;
    game::WinningFling fling;  // valid when won
    double wallSeconds = 0;
    std::vector<std::string> problems;  // warnings and errors the level logged
};

struct CheckSettings {
    int maxTries = 120;
    float patience = 4;  // game seconds to wait for a break after letting go
    bool useKnown = true;
};

class LevelChecker {
  public:
    explicit LevelChecker(CheckSettings settings) : settings_(settings), player_(settings.patience) {}

    LevelReport Check(int level, const game::WinningFling* known) const;

  private:
    // One try on a fresh world; the warnings and errors of the first load become the report's problems.
    FlingOutcome Try(int level, const Fling& fling, LevelReport& report) const;

    CheckSettings settings_;
    FlingPlayer player_;
};

}  // namespace levelcheck
