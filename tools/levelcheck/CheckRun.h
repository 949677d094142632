#pragma once
// One run of the checker over a list of levels: checks each, prints a line per level and a summary,
// stores the winning flings when asked, and replays them with screenshots when asked.
#include <string>
#include <vector>

#include "game/Level/WinningFling.h"
#include "tools/levelcheck/LevelChecker.h"

namespace levelcheck {

struct RunOptions {
    std::vector<int> levels;
    CheckSettings settings;
    bool save = false;  // write the winning flings back into the assets
    std::string shots;  // folder for screenshots of each winning fling; empty: none
};

// Every level number with a template Level/lv<N> in the assets folder, in order.
std::vector<int> PresentLevels();

class CheckRun {
  public:
    explicit CheckRun(RunOptions options) : options_(std::move(options)) {}

    // True when every level was won.
    bool Run();

  private:
    void Print(const LevelReport& report) const;
    bool Save(const std::vector<LevelReport>& reports, const game::WinningFlings& known) const;

    RunOptions options_;
};

}  // namespace levelcheck
