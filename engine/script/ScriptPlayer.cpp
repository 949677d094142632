/*
 * Feeds a sorted script to the input system as time passes. Advance first carries on what earlier
 * calls began, the release of a tap and the next step of each drag, and then issues the commands
 * that have come due, walking them once with next_. A tap or drag begun in one call therefore gets
 * its release in a later one.
 */
#include "engine/script/ScriptPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {

ScriptPlayer::ScriptPlayer(Script script, ScriptActions actions)
    : script_(std::move(script)), actions_(std::move(actions)) {}

// A tap or drag still under way counts as unfinished, so its release is not lost when the last
// command has been issued.
bool ScriptPlayer::finished() const {
    return next_ >= script_.commands.size() && drags_.empty() && !tapRelease_;
}

void ScriptPlayer::Advance(double now, InputSystem& input) {
    // A tap lifts on the frame after it went down.
    if (tapRelease_) {
        input.QueuePointerUp();
        tapRelease_ = false;
    }
    for (auto it = drags_.begin(); it != drags_.end();) {
        // Progress is measured from the scripted start, so a late frame catches up: a drag at 1
        // lasting 2 seconds is halfway when `now` is 2. A zero duration goes straight to the end
        // without dividing.
        double t = it->duration > 0 ? std::clamp((now - it->start) / it->duration, 0.0, 1.0) : 1.0;
        input.QueuePointerMove(Vec2::Lerp(it->from, it->to, static_cast<float>(t)));
        if (t >= 1.0) {
            input.QueuePointerUp(it->to);
            it = drags_.erase(it);
        } else {
            ++it;
        }
    }
    // The small tolerance absorbs rounding in summed frame times: ten steps of 0.1 add up to just
    // under 1, and a command at 1 is still due.
    while (next_ < script_.commands.size() && script_.commands[next_].at <= now + 1e-9) {
        const ScriptCommand& c = script_.commands[next_++];
        switch (c.kind) {
            case ScriptCommand::Kind::Down:
                input.QueuePointerDown(c.from);
                break;
            case ScriptCommand::Kind::Move:
                input.QueuePointerMove(c.from);
                break;
            case ScriptCommand::Kind::Up:
                if (c.atPoint)
                    input.QueuePointerUp(c.from);
                else
                    input.QueuePointerUp();
                break;
            case ScriptCommand::Kind::Key:
                input.QueueKey(c.key, c.keyDown);
                break;
            case ScriptCommand::Kind::Tap:
                input.QueuePointerDown(c.from);
                tapRelease_ = true;
                break;
            case ScriptCommand::Kind::Wheel:
                input.QueueScroll(c.from, c.notches);
                break;
            case ScriptCommand::Kind::Drag:
                input.QueuePointerDown(c.from);
                drags_.push_back({c.from, c.to, c.at, c.duration});
                break;
            case ScriptCommand::Kind::Button:
                // An unset action counts as a failure here, whereas an unset screenshot or quit is
                // skipped.
                if (!actions_.pressButton || !actions_.pressButton(c.text)) {
                    Log::Error("script line " + std::to_string(c.line) + ": no button at " + c.text);
                    ++failures_;
                }
                break;
            case ScriptCommand::Kind::Screenshot:
                if (actions_.screenshot) actions_.screenshot(c.text);
                break;
            case ScriptCommand::Kind::Log:
                Log::Info(c.text);
                break;
            case ScriptCommand::Kind::Quit:
                if (actions_.quit) actions_.quit();
                break;
        }
    }
}

}  // namespace engine
