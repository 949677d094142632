#include "tools/levelcheck/FlingPlayer.h"

#include <algorithm>
#include <cmath>

namespace levelcheck {
namespace {

int Frames(float seconds) {
    return std::max(0, static_cast<int>(std::ceil(seconds / LevelWorld::FrameTime - 1e-4f)));
}

}  // namespace

FlingOutcome FlingPlayer::Play(LevelWorld& world, const Fling& fling, const FrameHook& hook) const {
    FlingOutcome outcome;
    engine::Harness& h = world.harness();
    int frame = -Frames(fling.settle);
    auto step = [&] {
        h.Step();
        ++frame;
        if (hook) hook(world, static_cast<float>(frame) * LevelWorld::FrameTime);
        game::LevelContent* level = world.level();
        if (frame > 0 && !outcome.won && level && level->IsWin()) {
            outcome.won = true;
            outcome.breakAt = static_cast<float>(frame) * LevelWorld::FrameTime;
        }
    };
    while (frame < 0) step();
    engine::SceneObject* grabbed = world.InLevel(fling.grab);
    if (grabbed == nullptr) return outcome;
    outcome.grabbed = true;
    outcome.press = engine::Vec2(grabbed->transform()->position());

    h.PointerDown(world.ToScreen(outcome.press));
    step();
    const int moves = std::max(1, Frames(fling.seconds));
    // With a hook (screenshots) the whole fling plays out; a check stops at the win.
    auto done = [&] { return outcome.won && !hook; };
    for (int i = 1; i <= moves && !done(); ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moves);
        h.PointerMove(world.ToScreen(game::WinningFling::PointAlong(outcome.press, fling.path, t)));
        step();
    }
    for (int i = Frames(fling.hold); i > 0 && !done(); --i) step();
    h.PointerUp();
    for (int i = Frames(patience_); i > 0 && !outcome.won; --i) step();
    if (hook && outcome.won)
        for (int i = Frames(AfterWin); i > 0; --i) step();
    return outcome;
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
    return w;
}

Fling FlingPlayer::FromWinning(const game::WinningFling& known) {
    return {known.grab, known.path, known.settle, known.seconds, known.hold, "the stored fling"};
}

}  // namespace levelcheck
