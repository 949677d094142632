/*
 * Plays one fling against a running scene, frame by frame, and reports whether and when the level
 * was won. Press, drag, hold and the wait after release share one step function, which counts
 * frames and notes the first one with a win.
 */
#include "game/Level/ScriptedFling.h"

#include <algorithm>
#include <cmath>

namespace game::test {
namespace {

engine::Vec2 ToScreen(const engine::Camera& camera, engine::Vec2 world) {
    engine::Vec3 s = camera.WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
}

}  // namespace

FlingResult PlayFling(engine::Harness& h, const engine::Camera& camera, LevelContent& level,
                      const ScriptedFling& fling, float patience) {
    FlingResult result;
    engine::Transform* grabbed = level.transform()->Find(fling.grab);
    if (grabbed == nullptr) return result;
    result.grabbed = true;
    // The level may be destroyed while frames run, so it is checked through this Ref before each
    // use.
    engine::Ref<LevelContent> alive = &level;
    const engine::Vec2 from = ToScreen(camera, engine::Vec2(grabbed->position()));
    const engine::Vec2 to = ToScreen(camera, fling.to);
    int frame = 0;
    auto step = [&] {
        h.Step();
        ++frame;
        if (!result.won && alive && alive->IsWin()) {
            result.won = true;
            result.secondsToWin = static_cast<float>(frame) * h.frameTime();
        }
    };
    h.PointerDown(from);
    step();
    // At 1/60 s per frame, 0.5 s makes 30 moves. At least one is made, so the finger reaches the
    // target even when seconds is 0.
    const int moves = std::max(1, static_cast<int>(std::ceil(fling.seconds / h.frameTime())));
    for (int i = 1; i <= moves; ++i) {
        h.PointerMove(engine::Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
        step();
    }
    for (int i = static_cast<int>(std::ceil(fling.hold / h.frameTime())); i > 0; --i) step();
    h.PointerUp();
    for (int i = static_cast<int>(std::ceil(patience / h.frameTime())); i > 0 && !result.won && alive; --i)
        step();
    result.secondsPlayed = static_cast<float>(frame) * h.frameTime();
    return result;
}

}  // namespace game::test
