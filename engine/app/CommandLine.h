#pragma once
// The program's flags. Parse never exits: it returns the options or an error line for the caller.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct Options {
    bool headless = false;
    bool help = false;
    std::string scene;    // empty: the program's own scene
    std::string dataDir;  // empty: the user's data folder
    int screenWidth = 1080, screenHeight = 1920;
    double seconds = -1;  // < 0: no limit
    long frames = -1;     // < 0: no limit
    std::string script;
    std::string record;  // the window session, written as a script
    std::string screenshot;
    std::optional<uint32_t> seed;
    std::string sandbox;
    std::string log;
    LogLevel logLevel = LogLevel::Info;
    bool watch = false;  // the program reloads what is on screen when its files change (for designers)
};

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
// The flags, one a line, for the program's usage text.
const char* CommandLineHelp();

}  // namespace engine
