// Prints the input script of level 1 played with its stored winning fling (the headless demo's script) for
// a screen of WIDTHxHEIGHT pixels, so the browser tests can play the same fling with the browser's input.
// usage: web_fling_script ASSETS WIDTH HEIGHT   (run in a scratch folder: the script names screenshots)
#include <cstdio>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/resources/Resources.h"
#include "game/GameBoot.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: web_fling_script ASSETS WIDTH HEIGHT\n");
        return 2;
    }
    engine::Resources::SetAssetsRoot(argv[1]);
    engine::Options options;
    options.screenWidth = std::stoi(argv[2]);
    options.screenHeight = std::stoi(argv[3]);
    std::fputs(game::AppHooks().demoScript(options).c_str(), stdout);
    return 0;
}
