#pragma once
// One run of the checker over a list of levels: checks each, prints a line per level and a summary,
// stores the winning flings when asked, and replays them with screenshots when asked.
#include <string>
#include <vector>

#include "game/Level/WinningFling.h"
#include "tools/levelcheck/LevelChecker.h"
#include "tools/levelcheck/LevelWorld.h"

namespace levelcheck {

struct RunOptions {
    std::vector<int> levels;
    CheckSettings settings;
    bool save = false;  // write the winning flings back into the assets
    std::string shots;  // folder for screenshots of each winning fling; empty: none
    // Played at these spring settings: away from the defaults the proofs are the settings corners' own
    // (Level/SettingFlings), and a level without one there is first tried with its default fling.
    SpringSettings at;
};

// The corners of the settings a player can choose: each of Stiffness and Elasticity at its least and
// most, the other at its default.
struct SettingCorner {
    const char* name;
    SpringSettings at;
};
constexpr SettingCorner SettingCorners[] = {
    {"Stiffness 1", {1, 1}}, {"Stiffness 3", {3, 1}}, {"Elasticity 0", {2, 0}}, {"Elasticity 2", {2, 2}}};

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
    bool AtDefaults() const { return options_.at == SpringSettings{}; }
    const char* BookPath() const;

    RunOptions options_;
};

}  // namespace levelcheck
