/*
 * Turns script text into a list of timed commands, line by line, stopping at the first line that
 * does not fit. Load reads the file and hands its text to Parse, which fills a fresh Script and
 * returns it once every line was accepted. Failures come back as nullopt with a message in
 * `error`, so a caller never gets a half-read script. The commands leave here sorted by time, the
 * order in which ScriptPlayer walks them.
 */
#include "engine/script/Script.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/TextFile.h"
#include "engine/input/KeyName.h"

namespace engine {
namespace {

// Every number of a command must fit the float it ends up in.
bool ReadNumbers(std::istringstream& in, double* out, int count) {
    // 1e39 is a valid double but lies above the float maximum of about 3.4e38, so it fails here,
    // before the cast to float. The negated comparison turns NaN away too.
    for (int i = 0; i < count; ++i)
        if (!(in >> out[i]) || !(std::fabs(out[i]) <= std::numeric_limits<float>::max())) return false;
    return true;
}

// What is left of the line without its leading blanks; inner and trailing blanks stay. An empty
// result means the argument is missing.
std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    size_t start = rest.find_first_not_of(" \t");
    return start == std::string::npos ? "" : rest.substr(start);
}

}  // namespace

std::optional<Script> Script::Parse(const std::string& source, std::string& error) {
    Script script;
    std::istringstream lines(source);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Cut before parsing, so a '#' ends even the text of a log or button command, and error
        // messages quote the line without its comment.
        if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string word;
        // Blank and comment-only lines are skipped but still counted, which keeps reported line
        // numbers true to the file.
        if (!(in >> word)) continue;
        auto fail = [&](const std::string& expected) {
            error =
                "script line " + std::to_string(number) + ": expected " + expected + ", got \"" + line + "\"";
            return std::nullopt;
        };
        std::string extraWord;
        if (word == "seed") {
            // Read wider than it is stored, so that -1 and 4294967296 are refused rather than
            // wrapped into 32 bits.
            long long seed;
            if (!(in >> seed) || seed < 0 || seed > UINT32_MAX || (in >> extraWord)) return fail("seed N");
            script.seed = static_cast<uint32_t>(seed);
            continue;
        }
        if (word == "screen") {
            if (!(in >> script.screenWidth >> script.screenHeight) || script.screenWidth <= 0 ||
                script.screenHeight <= 0 || (in >> extraWord))
                return fail("screen WIDTH HEIGHT");
            continue;
        }
        ScriptCommand c{};
        c.line = number;
        if (word != "at" || !(in >> c.at) || c.at < 0) return fail("\"at <seconds> <command>\"");
        std::string verb;
        if (!(in >> verb)) return fail("a command after the time");
        double n[5];
        std::string extra;
        if (verb == "down" || verb == "move" || verb == "tap") {
            if (!ReadNumbers(in, n, 2)) return fail(verb + " X Y");
            c.kind = verb == "down" ? ScriptCommand::Kind::Down
                                    : (verb == "move" ? ScriptCommand::Kind::Move : ScriptCommand::Kind::Tap);
            c.from = c.to = {static_cast<float>(n[0]), static_cast<float>(n[1])};
        } else if (verb == "wheel") {
            if (!ReadNumbers(in, n, 3)) return fail("wheel X Y NOTCHES");
            c.kind = ScriptCommand::Kind::Wheel;
            c.from = c.to = {static_cast<float>(n[0]), static_cast<float>(n[1])};
            c.notches = static_cast<float>(n[2]);
        } else if (verb == "up") {
            c.kind = ScriptCommand::Kind::Up;
            if (ReadNumbers(in, n, 2)) {
                c.from = c.to = {static_cast<float>(n[0]), static_cast<float>(n[1])};
                c.atPoint = true;
            } else {
                // Without a point the read has failed the stream; clearing it lets the trailing
                // check below see a stray word, as in "up left".
                in.clear();
            }
        } else if (verb == "key") {
            std::string name, state;
            std::optional<Key> key;
            if (!(in >> name >> state) || !(key = KeyFromName(name)) || (state != "down" && state != "up"))
                return fail("key NAME down|up");
            c.kind = ScriptCommand::Kind::Key;
            c.key = *key;
            c.keyDown = state == "down";
        } else if (verb == "drag") {
            if (!ReadNumbers(in, n, 5) || n[4] < 0) return fail("drag X1 Y1 X2 Y2 SECONDS");
            c.kind = ScriptCommand::Kind::Drag;
            c.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
            c.to = {static_cast<float>(n[2]), static_cast<float>(n[3])};
            c.duration = n[4];
        } else if (verb == "button" || verb == "screenshot" || verb == "log") {
            c.kind = verb == "button" ? ScriptCommand::Kind::Button
                                      : (verb == "screenshot" ? ScriptCommand::Kind::Screenshot
                                                              : ScriptCommand::Kind::Log);
            c.text = Rest(in);
            if (c.text.empty()) return fail(verb + " with its argument");
        } else if (verb == "quit") {
            c.kind = ScriptCommand::Kind::Quit;
        } else {
            return fail("one of down, move, up, drag, tap, wheel, key, button, screenshot, log, quit");
        }
        // The three text commands have taken the rest of the line. For the others a leftover word
        // is an error: "tap 5 5 5" reads two numbers and is refused for the third.
        if (c.kind != ScriptCommand::Kind::Button && c.kind != ScriptCommand::Kind::Screenshot &&
            c.kind != ScriptCommand::Kind::Log && (in >> extra))
            return fail("nothing after the command");
        script.commands.push_back(c);
    }
    // The player stops at the first command not yet due, so an early command written late in the
    // file must move forward. Stability keeps a down ahead of an up written after it for the same
    // time.
    std::stable_sort(script.commands.begin(), script.commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.at < b.at; });
    return script;
}

std::optional<Script> Script::Load(const std::string& file, std::string& error) {
    std::string text, problem;
    if (!TextFile::Read(file, text, problem)) {
        error = "cannot read script file " + file + ": " + problem;
        return std::nullopt;
    }
    return Parse(text, error);
}

}  // namespace engine
