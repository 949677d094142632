#include "game/DemoScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"

namespace game {
namespace {

// A command just before the frame it is meant for, so rounding never pushes it a frame late.
constexpr double Early = 0.002;

// Whole frames in `seconds`, as the level checker counts them.
int Frames(float seconds) {
    return engine::Time::WholeFrames(seconds, 1.f / DemoScript::FrameRate);
}

std::string Line(double at, const std::string& command) {
    char time[32];
    std::snprintf(time, sizeof time, "at %.4f ", std::max(0.0, at - Early));
    return time + command + "\n";
}

std::string Point(engine::Vec2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f %.1f", p.x, p.y);
    return text;
}

}  // namespace

engine::Vec2 DemoScript::ToScreen(engine::Vec2 world, Screen screen) {
    const float height = screen.size.y - screen.bottom;
    const float pixelsPerUnit = height / (2 * screen.cameraSize);
    return {screen.size.x / 2 + world.x * pixelsPerUnit,
            screen.bottom + height / 2 + world.y * pixelsPerUnit};
}

std::string DemoScript::Build(const WinningFling* fling, Screen screen, double levelStart,
                              const std::string& folder) {
    const std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::string script = "# level 1 played with its winning fling\n";
    if (fling == nullptr) {
        script += Line(levelStart + 0.5, "screenshot " + dir + "start.png");
        return script + Line(levelStart + 0.6, "quit");
    }
    // Frame by frame as the checker played it: the press one frame after the settling, a move every
    // frame, the hold, and the release.
    const double frame = 1.0 / FrameRate;
    const double press = levelStart + (Frames(fling->settle) + 1) * frame;
    const int moves = std::max(1, Frames(fling->seconds));
    const double release = press + (moves + Frames(fling->hold) + 1) * frame;
    script += Line(press - 0.1, "screenshot " + dir + "start.png");
    script += Line(press, "down " + Point(ToScreen(fling->press, screen)));
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        script += Line(press + i * frame, "move " + Point(ToScreen(fling->FingerAt(t), screen)));
    }
    script += Line(press + std::ceil(moves * 0.8) * frame, "screenshot " + dir + "fling.png");
    script += Line(release, "up");
    const double broken = press + fling->breakAt;
    script += Line(broken + 0.05, "screenshot " + dir + "break.png");
    script += Line(broken + 1.2, "screenshot " + dir + "after.png");
    script += Line(broken + WinScreenAt, "screenshot " + dir + "win.png");
    return script + Line(broken + WinScreenAt + 0.1, "quit");
}

}  // namespace game
