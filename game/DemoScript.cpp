#include "game/DemoScript.h"

#include <cmath>
#include <cstdio>

namespace game {
namespace {

std::string Line(double at, const std::string& command) {
    char time[32];
    std::snprintf(time, sizeof time, "at %.3f ", at);
    return time + command + "\n";
}

std::string Point(engine::Vec2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f %.1f", p.x, p.y);
    return text;
}

}  // namespace

engine::Vec2 DemoScript::ToScreen(engine::Vec2 world, Screen screen) {
    const float pixelsPerUnit = screen.size.y / (2 * screen.cameraSize);
    return {screen.size.x / 2 + world.x * pixelsPerUnit, screen.size.y / 2 + world.y * pixelsPerUnit};
}

std::string DemoScript::Build(const WinningFling* fling, Screen screen, double levelStart,
                              const std::string& folder) {
    const std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::string script = "# level 1 and its winning fling\n";
    if (fling == nullptr) {
        script += Line(levelStart + 0.5, "screenshot " + dir + "start.png");
        return script + Line(levelStart + 0.6, "quit");
    }
    const double press = levelStart + fling->settle;
    const double release = press + fling->seconds + fling->hold;
    script += Line(press - 0.1, "screenshot " + dir + "start.png");
    script += Line(press, "down " + Point(ToScreen(fling->press, screen)));
    const int moves = std::max(1, static_cast<int>(std::ceil(fling->seconds / MoveStep)));
    for (int i = 1; i <= moves; ++i) {
        const double t = static_cast<double>(i) / moves;
        script += Line(press + t * fling->seconds,
                       "move " + Point(ToScreen(fling->FingerAt(static_cast<float>(t)), screen)));
    }
    script += Line(press + fling->seconds * 0.8, "screenshot " + dir + "fling.png");
    script += Line(release, "up");
    const double broken = press + fling->breakAt;
    script += Line(broken + 0.05, "screenshot " + dir + "break.png");
    script += Line(broken + 1.2, "screenshot " + dir + "after.png");
    script += Line(broken + WinScreenAt, "screenshot " + dir + "win.png");
    return script + Line(broken + WinScreenAt + 0.1, "quit");
}

}  // namespace game
