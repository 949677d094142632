/*
 * Turns the argument strings into an Options value in one pass from left to right, where a later
 * use of a flag overwrites an earlier one. Values are converted and range-checked as their flag is
 * met, and the first problem ends the pass with an error text and no options. File arguments are
 * checked only after the whole pass has succeeded.
 */
#include "engine/app/CommandLine.h"

#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/TextFile.h"

namespace engine {
namespace {

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12a" reads 12 but leaves ptr short of end and is refused. Empty text, leading blanks and
// overflow fail too, as does a minus sign when T is unsigned. `out` may already have changed when
// this returns false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Longer than any run, and small enough that adding frame times to it stays exact to the frame.
constexpr double kMaxSeconds = 1e9;
// Larger screens would not fit the frame buffers in memory.
constexpr int kMaxScreenSide = 8192;

// stod throws on text without a number and on values outside the range of double, hence the catch.
// The range test also refuses "inf" and "nan", as every comparison with NaN is false.
bool ParseSeconds(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && out >= 0 && out <= kMaxSeconds;
    } catch (...) {
        return false;
    }
}

// stat follows symbolic links, so a link to a folder counts as a folder. A path that does not
// exist gives false.
bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// Checks the file arguments once all flags are read, so the first bad flag is the one reported.
bool CheckFiles(const Options& o, std::string& error) {
    std::string problem;
    if (!o.script.empty() && !TextFile::CheckReadable(o.script, problem)) {
        error = "--script expects a readable script file: " + problem;
        return false;
    }
    if (!o.sandbox.empty() && !TextFile::CheckReadable(o.sandbox, problem)) {
        error = "--sandbox expects a readable JSON file: " + problem;
        return false;
    }
    // A data folder that does not exist yet passes; only an existing path of another kind is
    // refused.
    if (!o.dataDir.empty() && Exists(o.dataDir) && !IsFolder(o.dataDir)) {
        error = "--data-dir expects a folder, but " + o.dataDir + " is a file";
        return false;
    }
    // These two are outputs, so a missing file is fine here and only a folder in its place is an
    // error.
    for (auto [flag, path] : {std::pair{"--screenshot", &o.screenshot}, std::pair{"--log", &o.log}}) {
        if (!path->empty() && IsFolder(*path)) {
            error = std::string(flag) + " expects a file to write, but " + *path + " is a folder";
            return false;
        }
    }
    return true;
}

}  // namespace

const char* CommandLineHelp() {
    return "flags:\n"
           "  --headless          run without a window on the software renderer\n"
           "  --scene PATH        resource path of the scene (default: the game's own)\n"
           "  --data-dir DIR      folder of saves and downloads\n"
           "  --screen WxH        logical screen size (default 1080x1920)\n"
           "  --seconds S         stop after S seconds of run time\n"
           "  --frames N          stop after N frames\n"
           "  --script FILE       timed input script (see README)\n"
           "  --record FILE       write what is done in the window as a script that --script replays\n"
           "  --screenshot FILE   write a PNG of the last frame at exit\n"
           "  --seed N            seed of the random source\n"
           "  --sandbox FILE      behaviour of the outside-service stand-ins (JSON)\n"
           "  --log FILE          also write the log to FILE\n"
           "  --log-level LEVEL   debug (adds the sounds played), info (default), warning or error\n"
           "  --watch             reload what is on screen when its files change (for designers)\n"
           "  --help              this text\n";
}

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Takes the next argument as the value whatever it looks like: "--scene --watch" sets the
        // scene to "--watch". Advancing i keeps the loop from reading the value as a flag, while
        // `flag` stays bound to the earlier element.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = flag + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--watch") {
            o.watch = true;
        } else if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (flag == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (flag == "--script") {
            if (!value(o.script)) return std::nullopt;
            // App::Run takes an empty name to mean no script, so without this check the run would
            // go on without one and say nothing.
            if (o.script.empty())
                return error = "--script expects a file name, got an empty one", std::nullopt;
        } else if (flag == "--record") {
            if (!value(o.record)) return std::nullopt;
        } else if (flag == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (flag == "--sandbox") {
            if (!value(o.sandbox)) return std::nullopt;
            if (o.sandbox.empty())
                return error = "--sandbox expects a file name, got an empty one", std::nullopt;
        } else if (flag == "--log") {
            if (!value(o.log)) return std::nullopt;
        } else if (flag == "--log-level") {
            if (!value(v)) return std::nullopt;
            std::optional<LogLevel> level = Log::ParseLevel(v);
            if (!level) {
                error = "--log-level expects debug, info, warning or error, got " + v;
                return std::nullopt;
            }
            o.logLevel = *level;
        } else if (flag == "--screen") {
            if (!value(v)) return std::nullopt;
            size_t x = v.find('x');
            // "1080x1920" splits at index 4 into "1080" and "1920". In "64x64x64" the height text
            // is "64x64", which ParseNumber refuses. The npos test has to come first because both
            // substr calls rely on x. A half-filled size does no harm, since the failure drops
            // `o`.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.screenWidth) ||
                !ParseNumber(v.substr(x + 1), o.screenHeight) || o.screenWidth < 64 || o.screenHeight < 64 ||
                o.screenWidth > kMaxScreenSide || o.screenHeight > kMaxScreenSide) {
                error = "--screen expects WxH with both sides from 64 to " + std::to_string(kMaxScreenSide) +
                        ", got " + v;
                return std::nullopt;
            }
        } else if (flag == "--seconds") {
            if (!value(v)) return std::nullopt;
            if (!ParseSeconds(v, o.seconds)) {
                error = "--seconds expects a number from 0 to 1e9, got " + v;
                return std::nullopt;
            }
        } else if (flag == "--frames") {
            if (!value(v)) return std::nullopt;
            // A negative count is the default that stands for no limit, so it is not accepted as a
            // value. 0 is valid and ends the run before its first frame.
            if (!ParseNumber(v, o.frames) || o.frames < 0) {
                error = "--frames expects a non-negative integer, got " + v;
                return std::nullopt;
            }
        } else if (flag == "--seed") {
            if (!value(v)) return std::nullopt;
            uint32_t seed = 0;
            if (!ParseNumber(v, seed)) {
                error = "--seed expects an unsigned integer, got " + v;
                return std::nullopt;
            }
            // Assigned only when the flag is given, so an explicit 0 differs from no seed, for
            // which App::Run draws one.
            o.seed = seed;
        } else {
            error = "unknown flag " + flag + " (see --help)";
            return std::nullopt;
        }
    }
    // A request for help succeeds even if a named file is unusable, though a bad flag or value has
    // already failed above.
    if (!o.help && !CheckFiles(o, error)) return std::nullopt;
    return o;
}

}  // namespace engine
