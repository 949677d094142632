// levelcheck: proves that every puzzle level can be won by a scripted fling, and draws contact sheets.
//
//   levelcheck [N...]                  check the levels (default: every Level/lv<N> in the assets): each
//                                      level's stored fling must win as stored, breaking within two
//                                      frames of its stored break time, and survive its nudges
//   levelcheck --save [N...]           search a new winner where the stored one fails, and store the
//                                      winning flings (with the break times they have now)
//   levelcheck --fresh [N...]          search anew instead of trying the stored fling first
//   levelcheck --tries K [N...]        search at most K flings per level (0: only the stored fling)
//   levelcheck --random K [N...]       then at most K seeded random flings (150)
//   levelcheck --no-nudges [N...]      accept a win without trying its fling nudged (2 frames, 0.1 units)
//   levelcheck --shots DIR [N...]      replay each winning fling, with screenshots in DIR
//   levelcheck --sheet FILE [N...]     the first frame of each level in one PNG grid
//   levelcheck --sheet FILE --at S ... the frame S seconds later instead
//   levelcheck --difficulty FILE [--flings K] [--tuning] [--table TXT] [N...]
//                                      the share of K seeded random flings (200) that win each level,
//                                      and the curve of it as a PNG plot in FILE, with the rules it
//                                      breaks; the held-out flings unless --tuning (the set the
//                                      generator tunes by); --table writes the figures
//   levelcheck --coverage [N...]       how many levels after 30 use each trap (also part of a full check)
//   levelcheck --corners [--save] [N...]
//                                      each level won at each corner of the spring settings (Stiffness 1
//                                      and 3, Elasticity 0 and 2) by its stored proof there (also part of a
//                                      full check); --save proves the corners anew where they fail
//   levelcheck --spread                how the generated levels spread their ideas and traps, and how many
//                                      are won by grabbing the trap (also part of a full check)
//   levelcheck --ideas                 which generated levels are still won by their stored fling with their
//                                      idea's key piece taken away (the idea bypassed)
//   levelcheck --layout [N...]         the layout faults of each level at 9:16 and 9:19.5 (also part of a
//                                      full check)
//
// Levels are numbers or ranges ("31-60"); none: every level. A full check (no levels given) also checks
// that every trap is used in enough levels.
//
// Exit status: 0 when every level checked was won, 1 when one was not, 2 for a bad command line.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ScratchFolder.h"
#include "tools/levelcheck/CheckRun.h"
#include "tools/levelcheck/ContactSheet.h"
#include "tools/levelcheck/Difficulty.h"
#include "tools/levelcheck/IdeaSpread.h"
#include "tools/levelcheck/KeyPieceCheck.h"
#include "tools/levelcheck/LayoutCheck.h"
#include "tools/levelcheck/TrapCoverage.h"

namespace {

int Usage(const char* problem) {
    if (problem) std::fprintf(stderr, "levelcheck: %s\n", problem);
    std::fprintf(
        problem ? stderr : stdout,
        "usage: levelcheck [--save] [--fresh] [--no-nudges] [--tries K] [--random K] [--shots DIR] [N...]\n"
        "       levelcheck --sheet FILE [--at SECONDS] [N...]\n"
        "       levelcheck --difficulty FILE [--flings K] [--tuning] [--table TXT] [N...]\n"
        "       levelcheck --coverage [N...]\n"
        "       levelcheck --corners [--save] [N...]\n"
        "       levelcheck --spread\n"
        "       levelcheck --ideas\n"
        "       levelcheck --layout [N...]\n"
        "levels are numbers or ranges (31-60)\n");
    return problem ? 2 : 0;
}

bool ParseCount(const std::string& text, int least, int& out) {
    char* end = nullptr;
    long n = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || n < least || n > 100000) return false;
    out = static_cast<int>(n);
    return true;
}

// "N" or "A-B" (A <= B) into the list.
bool ParseLevels(const std::string& text, std::vector<int>& into) {
    const size_t dash = text.find('-');
    int a = 0, b = 0;
    if (dash == std::string::npos) {
        if (!ParseCount(text, 1, a)) return false;
        into.push_back(a);
        return true;
    }
    if (!ParseCount(text.substr(0, dash), 1, a) || !ParseCount(text.substr(dash + 1), 1, b) || b < a)
        return false;
    for (int n = a; n <= b; ++n) into.push_back(n);
    return true;
}

int MeasureDifficulty(const std::vector<int>& levels, int flings, float patience, const std::string& plot,
                      bool tuning, const std::string& table) {
    levelcheck::Difficulty difficulty(
        flings, patience, tuning ? levelcheck::Difficulty::TuningSeed : levelcheck::Difficulty::HeldOutSeed);
    std::printf("%s flings (seed %u)\n", tuning ? "tuning" : "held-out",
                tuning ? levelcheck::Difficulty::TuningSeed : levelcheck::Difficulty::HeldOutSeed);
    std::vector<levelcheck::LevelDifficulty> figures;
    std::printf("%-6s %-8s %s\n", "level", "share", "won");
    for (int level : levels) {
        figures.push_back(difficulty.Measure(level));
        const levelcheck::LevelDifficulty& d = figures.back();
        if (d.loaded)
            std::printf("%-6d %5.1f %%  %d/%d\n", level, d.Share() * 100, d.won, d.flings);
        else
            std::printf("%-6d does not load\n", level);
        std::fflush(stdout);
    }
    if (!levelcheck::Difficulty::Plot(figures, plot)) return 1;
    std::printf("levelcheck: difficulty plot of %zu levels in %s\n", figures.size(), plot.c_str());
    if (!table.empty()) {
        std::FILE* out = std::fopen(table.c_str(), "w");
        if (out == nullptr) {
            std::fprintf(stderr, "levelcheck: cannot write %s\n", table.c_str());
            return 1;
        }
        std::fprintf(out,
                     "# level, share of the %s flings that win; written by levelcheck --difficulty --table\n",
                     tuning ? "tuning" : "held-out");
        for (const levelcheck::LevelDifficulty& d : figures)
            if (d.loaded) std::fprintf(out, "%d %.1f %%\n", d.level, d.Share() * 100);
        std::fclose(out);
    }
    for (const std::string& rule : levelcheck::Difficulty::RuleBreaks(figures))
        std::printf("difficulty rule broken: %s\n", rule.c_str());
    return 0;
}

// Prints each level's layout faults; true when there are none.
bool ReportLayout(const std::vector<int>& levels) {
    int faulty = 0;
    for (int level : levels) {
        const std::vector<std::string> faults = levelcheck::LayoutCheck::Faults(level);
        if (!faults.empty()) ++faulty;
        for (const std::string& fault : faults) std::printf("layout of level %d: %s\n", level, fault.c_str());
    }
    std::printf("layout: %d of %zu levels with faults\n", faulty, levels.size());
    return faulty == 0;
}

// The levels played at each corner of the spring settings, by the proofs stored for it.
bool AtEveryCorner(const levelcheck::RunOptions& options) {
    bool ok = true;
    for (const levelcheck::SettingCorner& corner : levelcheck::SettingCorners) {
        std::printf("at %s:\n", corner.name);
        levelcheck::RunOptions at = options;
        at.at = corner.at;
        at.settings.nudges = false;  // the nudges are the default proof's; a corner only has to be won
        at.shots.clear();
        ok = levelcheck::CheckRun(at).Run() && ok;
    }
    return ok;
}

// The levels send analytics events and may save settings: into a throw-away data folder, never the
// user's or the working directory.
class ScratchDataFolder {
  public:
    ScratchDataFolder() { engine::Application::SetPersistentDataPath(folder_.path().string()); }

  private:
    engine::ScratchFolder folder_{"levelcheck"};
};

}  // namespace

int main(int argc, char** argv) {
    levelcheck::RunOptions options;
    std::string sheet, plot, table;
    bool tuning = false;
    float at = 0;
    int flings = 200;
    bool coverage = false, layout = false, corners = false, spread = false, keys = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") return Usage(nullptr);
        if (arg == "--save") {
            options.save = true;
            options.settings.search = true;
        } else if (arg == "--random") {
            if (!value(text) || !ParseCount(text, 0, options.settings.randomTries))
                return Usage("--random needs a count of random flings to search after the planned ones");
        } else if (arg == "--no-nudges") {
            options.settings.nudges = false;
        } else if (arg == "--fresh") {
            options.settings.useKnown = false;
        } else if (arg == "--tries") {
            if (!value(text) || !ParseCount(text, 0, options.settings.maxTries))
                return Usage("--tries needs a count (0: only the stored fling)");
        } else if (arg == "--shots") {
            if (!value(options.shots)) return Usage("--shots needs a folder");
        } else if (arg == "--at") {
            char* end = nullptr;
            if (!value(text) || (at = std::strtof(text.c_str(), &end), *end != '\0') || at < 0 || at > 60)
                return Usage("--at needs seconds between 0 and 60");
        } else if (arg == "--sheet") {
            if (!value(sheet)) return Usage("--sheet needs a PNG file");
        } else if (arg == "--difficulty") {
            if (!value(plot)) return Usage("--difficulty needs a PNG file for the plot");
        } else if (arg == "--tuning") {
            tuning = true;
        } else if (arg == "--table") {
            if (!value(table)) return Usage("--table needs a file for the figures");
        } else if (arg == "--flings") {
            if (!value(text) || !ParseCount(text, 1, flings)) return Usage("--flings needs a count");
        } else if (arg == "--coverage") {
            coverage = true;
        } else if (arg == "--ideas") {
            keys = true;
        } else if (arg == "--spread") {
            spread = true;
        } else if (arg == "--corners") {
            corners = true;
        } else if (arg == "--layout") {
            layout = true;
        } else if (!ParseLevels(arg, options.levels)) {
            return Usage(("not a level number, range or option: " + arg).c_str());
        }
    }
    engine::Log::SetQuiet(true);
    ScratchDataFolder data;
    const bool full = options.levels.empty();
    if (full) options.levels = levelcheck::PresentLevels();
    if (options.levels.empty()) {
        std::fprintf(stderr, "levelcheck: no level templates (Level/lv<N>.json) in the assets\n");
        return 1;
    }
    if (!sheet.empty()) {
        levelcheck::SheetLayout layout =
            levelcheck::SheetLayout::For(static_cast<int>(options.levels.size()));
        layout.at = at;
        if (!levelcheck::ContactSheet(layout).Write(options.levels, sheet)) return 1;
        std::printf("levelcheck: contact sheet of %zu levels in %s\n", options.levels.size(), sheet.c_str());
        return 0;
    }
    if (!plot.empty())
        return MeasureDifficulty(options.levels, flings, options.settings.patience, plot, tuning, table);
    if (coverage)
        return levelcheck::TrapCoverage::Report(levelcheck::TrapCoverage::Of(options.levels)) ? 0 : 1;
    if (layout) return ReportLayout(options.levels) ? 0 : 1;
    if (spread) return levelcheck::IdeaSpread::Report() ? 0 : 1;
    if (keys) return levelcheck::KeyPieceCheck::Report(options.settings.patience) ? 0 : 1;
    if (corners) return AtEveryCorner(options) ? 0 : 1;
    bool ok = levelcheck::CheckRun(options).Run();
    if (full) ok = AtEveryCorner(options) && ok;
    if (full) ok = levelcheck::IdeaSpread::Report() && ok;
    if (full) ok = ReportLayout(options.levels) && ok;
    if (full) ok = levelcheck::TrapCoverage::Report(levelcheck::TrapCoverage::Of(options.levels)) && ok;
    return ok ? 0 : 1;
}
