// ragfling: the game in a portrait window (mouse = finger), or headless with --headless.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "game/GameBoot.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = engine::ParseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "ragfling: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::printf("usage: ragfling [flags]\n%s", engine::CommandLineHelp());
        return 0;
    }
    engine::App app(*options);
    return app.Run(game::AppHooks());
}
