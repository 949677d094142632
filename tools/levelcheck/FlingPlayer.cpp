/*
 * Plays one fling frame by frame as pointer input: wait, press on the grabbed body, drag along the
 * path, hold, let go, then wait for a win. The overload taking a LevelWorld unpacks it and hands
 * over to the one that does the work. Frames are counted from the press, which is frame 0, so the
 * settling time before it is negative. ToWinning and FromWinning convert between a played fling
 * and its stored form.
 */
#include "tools/levelcheck/FlingPlayer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace levelcheck {
namespace {

int Frames(float seconds) {
    return engine::Time::WholeFrames(seconds, LevelWorld::FrameTime);
}

engine::Vec2 ToScreen(const engine::Camera& camera, engine::Vec2 world) {
    engine::Vec3 s = camera.WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
}

}  // namespace

FlingOutcome FlingPlayer::Play(LevelWorld& world, const Fling& fling, const FrameHook& hook) const {
    game::LevelContent* level = world.level();
    if (level == nullptr) return {};
    std::function<void(float)> tick;
    // Wrapped only when a hook is given, because a set tick also makes the fling play on after a
    // win.
    if (hook) tick = [&](float sincePress) { hook(world, sincePress); };
    return Play(world.harness(), world.camera(), *level, fling, tick);
}

FlingOutcome FlingPlayer::Play(engine::Harness& h, const engine::Camera& camera, game::LevelContent& level,
                               const Fling& fling, const std::function<void(float)>& tick) const {
    FlingOutcome outcome;
    engine::Ref<game::LevelContent> alive = &level;
    int frame = -Frames(fling.settle);
    auto step = [&] {
        h.Step();
        ++frame;
        if (tick) tick(static_cast<float>(frame) * LevelWorld::FrameTime);
        // Only frames after the press count, so a level that breaks by itself while settling is
        // not yet a win. The first winning frame fixes breakAt.
        if (frame > 0 && !outcome.won && alive && alive->IsWin()) {
            outcome.won = true;
            outcome.breakAt = static_cast<float>(frame) * LevelWorld::FrameTime;
        }
    };
    auto finish = [&] {
        outcome.secondsPlayed = static_cast<float>(std::max(frame, 0)) * LevelWorld::FrameTime;
        return outcome;
    };
    while (frame < 0) step();
    // The body is looked up after settling, so the press lands where it is by then and not where
    // the level placed it.
    engine::Transform* grabbed = alive ? alive->transform()->Find(fling.grab) : nullptr;
    if (grabbed == nullptr) return finish();
    outcome.grabbed = true;
    outcome.press = engine::Vec2(grabbed->position());

    h.PointerDown(ToScreen(camera, outcome.press));
    step();
    // At least one move, so even a fling of zero seconds reaches the end of its path and t never
    // divides by zero. With 4 moves t runs 0.25, 0.5, 0.75, 1.
    const int moves = std::max(1, Frames(fling.seconds));
    // With a tick (screenshots) the whole fling plays out; a check stops at the win.
    auto done = [&] { return outcome.won && !tick; };
    for (int i = 1; i <= moves && !done(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moves);
        h.PointerMove(ToScreen(camera, game::WinningFling::PointAlong(outcome.press, fling.path, t)));
        step();
    }
    for (int i = Frames(fling.hold); i > 0 && !done(); --i) step();
    h.PointerUp();
    // The wait ends at the win, with or without a tick; a tick then gets the extra AfterWin frames
    // below.
    for (int i = Frames(patience_); i > 0 && !outcome.won && alive; --i) step();
    if (tick && outcome.won)
        for (int i = Frames(AfterWin); i > 0; --i) step();
    return finish();
}

game::WinningFling FlingPlayer::ToWinning(int level, const Fling& fling, const FlingOutcome& outcome) {
    game::WinningFling w;
    w.level = level;
    w.grab = fling.grab;
    w.press = outcome.press;
    w.path = fling.path;
    w.settle = fling.settle;
    w.seconds = fling.seconds;
    w.hold = fling.hold;
    w.breakAt = outcome.breakAt;
    // Taken from the settings in force at the time of the call, so convert while those the fling
    // was played at still apply.
    w.stiffness = LevelWorld::Settings().stiffness;
    w.elasticity = LevelWorld::Settings().elasticity;
    return w;
}

Fling FlingPlayer::FromWinning(const game::WinningFling& known) {
    return {known.grab, known.path, known.settle, known.seconds, known.hold, "the stored fling"};
}

}  // namespace levelcheck
