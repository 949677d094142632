#pragma once
// Proves that a puzzle level can be won. The proof is the level's stored winning fling played as stored: it
// must win, and break within `BreakSlackFrames` frames of its stored break time, or the level fails; a
// stored proof that silently stopped holding is a level nobody checked. Only when asked to (`search`, for
// --save and --fresh) does the checker then search the planner's flings and seeded random ones, each on a
// freshly loaded level, for a new proof. With nudges on, a fling counts only when its nudges win as well.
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
    std::string stale;  // why the stored fling is no proof any more ("no stored fling", "breaks at ...")
    std::string idea;
    game::WinningFling fling;  // valid when won
    double wallSeconds = 0;
    std::vector<std::string> problems;     // warnings and errors the level logged
    std::vector<std::string> nudgeLosses;  // the stored fling's nudges that did not win
};

struct CheckSettings {
    int maxTries = 120;
    float patience = 4;  // game seconds to wait for a break after letting go
    bool useKnown = true;
    bool search = false;    // look for a new winner when the stored one fails (for --save, --fresh)
    bool nudges = true;     // a win must survive the nudges of NudgeCheck
    int randomTries = 150;  // seeded random flings after the planned ones, when none of those won
};

class LevelChecker {
  public:
    // How far the stored fling's break may drift from its stored break time and still be its proof.
    static constexpr int BreakSlackFrames = 2;

    explicit LevelChecker(CheckSettings settings) : settings_(settings), player_(settings.patience) {}

    // `wantsGrab`: the level's idea is won by grabbing the trap, so a search looks for such a win first.
    // `key`: the idea's key piece (a child of the level's root); a search replaces a winner that wins
    // without it by one that needs it, where one is found.
    LevelReport Check(int level, const game::WinningFling* known, bool wantsGrab = false,
                      const std::string& key = {}) const;

  private:
    // The planner's flings, then seeded random ones (only those grabbing something other than him when
    // `trapsOnly`), until one wins robustly: then `report` holds it.
    void Search(int level, bool trapsOnly, LevelReport& report, const std::string& key = {}) const;
    // The fling loses once the key piece is taken away (true when there is no key).
    bool NeedsKey(int level, const Fling& fling, const std::string& key) const;
    // One try on a fresh world; the warnings and errors of the first load become the report's problems.
    FlingOutcome Try(int level, const Fling& fling, LevelReport& report) const;
    // Won, and (when asked) won by every nudge of the fling too.
    bool Robust(int level, const Fling& fling, const FlingOutcome& outcome,
                std::vector<std::string>* losses = nullptr) const;

    CheckSettings settings_;
    FlingPlayer player_;
};

}  // namespace levelcheck
