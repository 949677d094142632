#pragma once
// Plays a script against a scene: pointer commands become queued input events, the rest become calls
// to the actions the program supplies (button presses, screenshots, quitting).
#include <functional>
#include <string>

#include "engine/script/Script.h"

namespace engine {

class InputSystem;

struct ScriptActions {
    std::function<bool(const std::string& path)> pressButton;  // false: no such button
    std::function<void(const std::string& file)> screenshot;
    std::function<void()> quit;
};

class ScriptPlayer {
  public:
    ScriptPlayer(Script script, ScriptActions actions);

    // Issues everything due at `now` (seconds since start); call once before each frame.
    void Advance(double now, InputSystem& input);
    bool finished() const;
    // Commands that failed when they ran (a button that could not be pressed), each logged as an error.
    int failures() const { return failures_; }

  private:
    Script script_;
    ScriptActions actions_;
    size_t next_ = 0;
    struct ActiveDrag {
        Vec2 from, to;
        double start, duration;
    };
    std::vector<ActiveDrag> drags_;
    bool tapRelease_ = false;
    int failures_ = 0;
};

}  // namespace engine
