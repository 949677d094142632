/*
 * Runs the level checker over the chosen levels and keeps the book of winning flings it draws on.
 * Run reads the book that belongs to the spring settings in use, checks the levels in the order
 * given, prints each result as it comes and then a summary. With saving on, the flings that won
 * are merged into the book that was read at the start and the file is rewritten. PresentLevels
 * works apart from a run and finds level numbers from the file names in the assets folder.
 */
#include "tools/levelcheck/CheckRun.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "tools/levelcheck/FlingShots.h"
#include "tools/levelcheck/IdeaSpread.h"

namespace levelcheck {
namespace {

namespace fs = std::filesystem;

std::string Point(engine::Vec2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", p.x, p.y);
    return text;
}

std::string Describe(const game::WinningFling& f) {
    std::string path;
    for (engine::Vec2 p : f.path) path += " -> " + Point(p);
    char timing[64];
    std::snprintf(timing, sizeof timing, " in %.2f s, hold %.2f s, after %.1f s", f.seconds, f.hold,
                  f.settle);
    return f.grab + " at " + Point(f.press) + path + timing;
}

fs::path FlingsFile(const char* resourcePath) {
    return fs::path(engine::Resources::AssetsRoot()) / (std::string(resourcePath) + ".json");
}

// The book at a resource path, empty when there is none yet; a file that does not read is said.
game::WinningFlings ReadBook(const char* path) {
    std::string error;
    engine::LogCapture loading;  // the log is quiet here; what the file gets wrong is said below
    auto stored = engine::Resources::TryLoad<const game::WinningFlings>(path, error);
    // A book that does not exist yet is a normal start and passes silently; only a file that is
    // there but cannot be used gets a message.
    if (!stored && fs::exists(FlingsFile(path)))
        std::printf("levelcheck: the stored flings of %s are not used: %s\n", path, error.c_str());
    for (const engine::LogLine& line : loading.Lines())
        if (line.level != engine::LogLevel::Info) std::printf("levelcheck: %s\n", line.text.c_str());
    return stored ? *stored : game::WinningFlings{};
}

}  // namespace

std::vector<int> PresentLevels() {
    std::vector<int> levels;
    std::error_code ec;
    // With an error_code a missing folder gives an empty range, and so an empty list of levels,
    // instead of an exception.
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(engine::Resources::AssetsRoot()) / "Level", ec)) {
        // "lv<N>.json" with N a number without leading zeros.
        std::string file = entry.path().filename().string();
        // The shortest name that fits is "lv1.json" with 8 characters, so anything shorter has no
        // digit and would leave nothing for digits[0] to read.
        if (file.size() < 8 || file.rfind("lv", 0) != 0 || !file.ends_with(".json")) continue;
        // Drops the 2 characters of "lv" and the 5 of ".json": "lv12.json" has 9 characters, and 9
        // - 7 leaves "12".
        std::string digits = file.substr(2, file.size() - 7);
        if (digits[0] == '0' || !std::all_of(digits.begin(), digits.end(), ::isdigit)) continue;
        levels.push_back(std::stoi(digits));
    }
    // A directory is listed in no particular order.
    std::sort(levels.begin(), levels.end());
    return levels;
}

bool CheckRun::Run() {
    const auto start = std::chrono::steady_clock::now();
    const game::WinningFlings known = ReadBook(BookPath());
    // At the default settings the book just read already is the default one, so the fallback stays
    // empty.
    const game::WinningFlings defaults =
        AtDefaults() ? game::WinningFlings{} : ReadBook(game::WinningFlings::ResourcePath);
    const LevelWorld::PlayedAt played(options_.at);
    LevelChecker checker(options_.settings);
    std::map<int, LevelIdea> ideas;
    for (const LevelIdea& idea : IdeaSpread::Read()) ideas[idea.level] = idea;

    std::printf("%-6s %-4s %-8s %-8s %-8s %s\n", "level", "won", "try", "break", "wall", "fling");
    std::vector<LevelReport> reports;
    for (int level : options_.levels) {
        // A proof counts only for the exact spring settings it was won at, so the lookup takes
        // both values along with the level.
        const game::WinningFling* proof = known.Find(level, options_.at.stiffness, options_.at.elasticity);
        // A settings corner without a proof yet starts a search from the level's default fling.
        if (proof == nullptr && options_.settings.search && !AtDefaults()) proof = defaults.Find(level);
        // For a level without an idea, operator[] adds a default one, so the reference is valid
        // either way.
        const LevelIdea& idea = ideas[level];
        reports.push_back(
            checker.Check(level, proof, idea.grab && AtDefaults(), AtDefaults() ? idea.key : ""));
        Print(reports.back());
        // A check can take long; flushing shows each line at once even when the output goes to a
        // pipe or a file.
        std::fflush(stdout);
        if (!options_.shots.empty() && reports.back().won)
            FlingShots(options_.settings.patience).Write(reports.back().fling, options_.shots);
    }
    const int won =
        static_cast<int>(std::count_if(reports.begin(), reports.end(), [](auto& r) { return r.won; }));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d of %zu levels won in %.1f s\n", won, reports.size(), wall);
    for (const LevelReport& r : reports)
        if (!r.won)
            std::printf("not won: level %d%s\n", r.level,
                        !r.loaded         ? " (does not load)"
                        : r.stale.empty() ? ""
                                          : (": " + r.stale).c_str());
    // Saving does not wait for a full success: the wins of a partly failed run are stored too. A
    // book that cannot be written makes the run fail even if every level was won.
    if (options_.save && !Save(reports, known)) return false;
    return won == static_cast<int>(reports.size());
}

const char* CheckRun::BookPath() const {
    return AtDefaults() ? game::WinningFlings::ResourcePath : game::WinningFlings::SettingsResourcePath;
}

void CheckRun::Print(const LevelReport& r) const {
    char tries[24], brk[16], wall[16];
    // A stored fling that was tried comes on top of the planned ones: with 40 planned and a stored
    // one tried, a win on the third try reads "3/41" if the stored one is counted in tries.
    std::snprintf(tries, sizeof tries, "%d/%d", r.tries, r.plannedTries + (r.triedKnown ? 1 : 0));
    if (r.won)
        std::snprintf(brk, sizeof brk, "%.2f s", r.fling.breakAt);
    else
        std::snprintf(brk, sizeof brk, "-");
    std::snprintf(wall, sizeof wall, "%.0f ms", r.wallSeconds * 1000);
    std::string fling = r.won ? Describe(r.fling) + " (" + r.idea + ")"
                              : (r.loaded || r.tries == 0 ? "no fling won" : "does not load");
    std::printf("%-6d %-4s %-8s %-8s %-8s %s\n", r.level, r.won ? "yes" : "NO", tries, brk, wall,
                fling.c_str());
    for (const std::string& problem : r.problems) std::printf("       log: %s\n", problem.c_str());
    if (!r.stale.empty() && r.triedKnown) std::printf("       stale proof: %s\n", r.stale.c_str());
    // Applies when searching is off and no stored fling was tried: the reason is printed together
    // with the command that finds a new proof.
    if (!r.stale.empty() && !r.triedKnown && !options_.settings.search && options_.settings.useKnown)
        std::printf("       %s (levelcheck --save %d proves it anew)\n", r.stale.c_str(), r.level);
    if (!r.nudgeLosses.empty()) {
        std::string lost;
        for (const std::string& nudge : r.nudgeLosses) lost += (lost.empty() ? "" : ", ") + nudge;
        std::printf("       the stored fling does not survive its nudges: %s\n", lost.c_str());
    }
}

bool CheckRun::Save(const std::vector<LevelReport>& reports, const game::WinningFlings& known) const {
    // Starts from everything read before the run, so levels that were not checked, or not won this
    // time, keep their entries.
    game::WinningFlings book = known;
    for (const LevelReport& r : reports) {
        if (!r.won) continue;
        auto& flings = book.flings;
        // Removing the entry with the same level, stiffness and elasticity first keeps one fling
        // per combination, even if the same level was listed twice in the run. Entries of the
        // level at other settings stay.
        flings.erase(std::remove_if(flings.begin(), flings.end(),
                                    [&](auto& f) {
                                        return f.level == r.level && f.stiffness == options_.at.stiffness &&
                                               f.elasticity == options_.at.elasticity;
                                    }),
                     flings.end());
        flings.push_back(r.fling);
    }
    const fs::path file = FlingsFile(BookPath());
    std::ofstream out(file, std::ios::trunc);
    out << book.ToJson();
    if (!out) {
        std::fprintf(stderr, "levelcheck: could not write %s\n", file.string().c_str());
        return false;
    }
    out.close();
    // The next run of this process (another settings corner) reads the book as written, not as cached.
    engine::Resources::ClearCache();
    std::printf("winning flings stored in %s\n", file.string().c_str());
    return true;
}

}  // namespace levelcheck
