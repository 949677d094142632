#pragma once
// Timed input scripts for headless runs and tests. One command per line:
//
//   at <seconds> <command>      # seconds of run time since start; '#' starts a comment
//
// Commands: down X Y | move X Y | up | drag X1 Y1 X2 Y2 SECONDS | tap X Y | button OBJECT/PATH |
// screenshot FILE | log TEXT | quit. Points are screen pixels with the origin at the bottom left.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

struct ScriptCommand {
    enum class Kind { Down, Move, Up, Drag, Tap, Wheel, Button, Screenshot, Log, Quit };
    Kind kind;
    double at = 0;
    Vec2 from{}, to{};
    double duration = 0;
    float notches = 0;  // wheel: positive away from the user
    std::string text;   // button path, file or log text
    int line = 0;
};

struct Script {
    std::vector<ScriptCommand> commands;  // sorted by time, stable for equal times

    // On a bad line: nullopt and `error` names the line and what was expected.
    static std::optional<Script> Parse(const std::string& source, std::string& error);
    static std::optional<Script> Load(const std::string& file, std::string& error);
};

}  // namespace engine
