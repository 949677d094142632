#pragma once
// How hard a level is, measured: the share of a fixed, seeded set of random flings (RandomFlings) that
// win it. The same set is played on every level, so the figures compare; a plot of them over the level
// numbers shows the game's difficulty curve.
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
    static constexpr unsigned Seed = 170;

    Difficulty(int flings, float patience) : flings_(flings), patience_(patience) {}

    LevelDifficulty Measure(int level) const;

    // Level on x, winning share on y, with a line over a moving average; false after a line on stderr.
    static bool Plot(const std::vector<LevelDifficulty>& levels, const std::string& file);

  private:
    int flings_;
    float patience_;
};

}  // namespace levelcheck
