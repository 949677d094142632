#pragma once
// Timed input scripts for headless runs and tests. One command per line:
//
//   at <seconds> <command>      # seconds of run time since start; '#' starts a comment
//
// Commands: down X Y | move X Y | up [X Y] | drag X1 Y1 X2 Y2 SECONDS | tap X Y | key NAME down|up |
// button OBJECT/PATH | screenshot FILE | log TEXT | quit. Points are screen pixels with the origin at the
// bottom left; key names as KeyName gives them ("left", "space"). Two optional lines fix the run itself,
// as a recorded session writes them: `seed N` (the random seed) and `screen W H` (the screen size).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/input/Input.h"

namespace engine {

struct ScriptCommand {
    enum class Kind { Down, Move, Up, Drag, Tap, Wheel, Key, Button, Screenshot, Log, Quit };
    Kind kind;
    double at = 0;
    Vec2 from{}, to{};
    double duration = 0;
    float notches = 0;     // wheel: positive away from the user
    std::string text;      // button path, file or log text
    bool atPoint = false;  // up: released at `from` rather than where the pointer last was
    Key key = Key::Count;
    bool keyDown = false;
    int line = 0;
};

struct Script {
    std::vector<ScriptCommand> commands;  // sorted by time, stable for equal times
    std::optional<uint32_t> seed;
    int screenWidth = 0, screenHeight = 0;  // 0: as the options say

    // On a bad line: nullopt and `error` names the line and what was expected.
    static std::optional<Script> Parse(const std::string& source, std::string& error);
    static std::optional<Script> Load(const std::string& file, std::string& error);
};

}  // namespace engine
