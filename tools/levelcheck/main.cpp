// levelcheck: proves that every puzzle level can be won by a scripted fling, and draws contact sheets.
//
//   levelcheck [N...]                  check the levels (default: every Level/lv<N> in the assets)
//   levelcheck --save [N...]           also store the winning flings in Level/WinningFlings
//   levelcheck --fresh [N...]          search anew instead of trying the stored fling first
//   levelcheck --tries K [N...]        search at most K flings per level (0: only the stored fling)
//   levelcheck --shots DIR [N...]      replay each winning fling, with screenshots in DIR
//   levelcheck --sheet FILE [N...]     the first frame of each level in one PNG grid
//   levelcheck --sheet FILE --at S ... the frame S seconds later instead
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

namespace {

int Usage(const char* problem) {
    if (problem) std::fprintf(stderr, "levelcheck: %s\n", problem);
    std::fprintf(problem ? stderr : stdout,
                 "usage: levelcheck [--save] [--fresh] [--tries K] [--shots DIR] [N...]\n"
                 "       levelcheck --sheet FILE [--at SECONDS] [N...]\n");
    return problem ? 2 : 0;
}

bool ParseCount(const std::string& text, int least, int& out) {
    char* end = nullptr;
    long n = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || n < least || n > 100000) return false;
    out = static_cast<int>(n);
    return true;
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
    std::string sheet;
    float at = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string text;
        int n = 0;
        if (arg == "--help" || arg == "-h") return Usage(nullptr);
        if (arg == "--save") {
            options.save = true;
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
        } else if (ParseCount(arg, 1, n)) {
            options.levels.push_back(n);
        } else {
            return Usage(("not a level number or option: " + arg).c_str());
        }
    }
    engine::Log::SetQuiet(true);
    ScratchDataFolder data;
    if (options.levels.empty()) options.levels = levelcheck::PresentLevels();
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
    return levelcheck::CheckRun(options).Run() ? 0 : 1;
}
