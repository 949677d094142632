// ragfling: the game in a portrait window (mouse = finger), or headless with --headless.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/platform/AssetsSearch.h"
#include "engine/resources/Resources.h"
#include "game/GameBoot.h"

namespace {

// The assets of an installed game sit beside it; a development build also finds the source tree's.
bool UseAssetsFolder(const char* argv0) {
    // The lookup needs argv[0] only to work out where the executable lies.
    engine::AssetsPlaces places{"RAGFLING_ASSETS", "ragfling", RAGFLING_BUILD_TREE, RAGFLING_DEFAULT_ASSETS};
    engine::AssetsSearch search = engine::FindAssets(places, engine::ExecutablePath(argv0));
    // An empty path means the search failed; the message lists the places tried, with a comma
    // before each one but the first.
    if (search.found.empty()) {
        std::string tried;
        for (const std::string& place : search.tried) tried += (tried.empty() ? "" : ", ") + place;
        std::fprintf(stderr, "ragfling: no assets folder found; looked in %s\n", tried.c_str());
        return false;
    }
    engine::Resources::SetAssetsRoot(search.found.string());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Looked for before parsing and at any position, so --version wins even beside a flag that the
    // parser would reject.
    if (std::find(args.begin(), args.end(), "--version") != args.end()) {
        std::printf("ragfling %s\n", RAGFLING_VERSION);
        return 0;
    }
    std::string error;
    auto options = engine::ParseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "ragfling: %s\n", error.c_str());
        return 2;
    }
    // Help is answered before the assets search, so it works where no assets folder can be found.
    if (options->help) {
        std::printf("usage: ragfling [flags]\n%s", engine::CommandLineHelp());
        std::puts("  --version           the version of this build");
        return 0;
    }
    // The assets root is set before the App is built. A failed search exits with 2, the same code
    // as a bad command line; otherwise the exit code is whatever Run returns.
    if (!UseAssetsFolder(argv[0])) return 2;
    engine::App app(*options);
    return app.Run(game::AppHooks());
}
