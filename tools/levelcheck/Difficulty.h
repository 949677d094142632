#pragma once
// How hard a level is, measured: the share of a fixed, seeded set of random flings (RandomFlings) that
// win it. The same set is played on every level, so the figures compare; a plot of them over the level
// numbers shows the game's difficulty curve. Two sets: the tuning flings, which the level generator's tuning
// measures and shapes the levels by, and a held-out set it never sees, which the plot and the rules use,
// so the curve is not fitted to its own measuring flings.
#include <string>
#include <vector>

namespace levelcheck {

struct LevelDifficulty {
    int level = 0;
    bool loaded = false;
    int flings = 0;
    int won = 0;
    double Share() const { return flings > 0 ? static_cast<double>(won) / flings : 0; }
};

class Difficulty {
  public:
    static constexpr unsigned TuningSeed = 170;
    static constexpr unsigned HeldOutSeed = 4242;

    Difficulty(int flings, float patience, unsigned seed = HeldOutSeed)
        : flings_(flings), patience_(patience), seed_(seed) {}

    LevelDifficulty Measure(int level) const;

    // Level on x, winning share on y, with a line over a moving average; false after a line on stderr.
    static bool Plot(const std::vector<LevelDifficulty>& levels, const std::string& file);
    // The rules the curve must follow, as lines for those it breaks (empty: it follows them all): each of
    // levels 1-10 won by at least 10 % of the flings; the nine-level average falling from 30 to 170, each
    // band of 20 below the one before; the breathers (every fifth level) after 100 at most half of what
    // the first ten levels give; the final level no breather (no easier than the nine before it).
    static std::vector<std::string> RuleBreaks(const std::vector<LevelDifficulty>& levels);

  private:
    int flings_;
    float patience_;
    unsigned seed_;
};

}  // namespace levelcheck
