// A frame of a shipped puzzle level as the game runs it (every component and physics, no drawing),
// averaged over the level's stored winning fling and the moments after the break, where the most bodies
// are awake. Budget: 0.1 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Log.h"
#include "game/Level/WinningFling.h"
#include "tools/levelcheck/FlingPlayer.h"
#include "tools/levelcheck/LevelWorld.h"

namespace {

void BM_PuzzleLevelFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const int level = static_cast<int>(state.range(0));
    auto flings = game::WinningFlings::Load();
    const game::WinningFling* known = flings ? flings->Find(level) : nullptr;
    if (known == nullptr) {
        state.SkipWithError("no stored winning fling for this level");
        return;
    }
    const levelcheck::Fling fling = levelcheck::FlingPlayer::FromWinning(*known);
    const levelcheck::FlingPlayer player(6);
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<levelcheck::LevelWorld>();
        bool loaded = world->Load(level) != nullptr;
        state.ResumeTiming();
        if (!loaded) {
            state.SkipWithError("the level did not load");
            break;
        }
        // The hook keeps the run going after the win (for the break's aftermath) and counts the frames.
        player.Play(*world, fling, [&frames](levelcheck::LevelWorld&, float) { ++frames; });
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Log::SetQuiet(false);
}
// The first level, a rope level, the traffic level and the finale: the busiest of their kinds.
BENCHMARK(BM_PuzzleLevelFrame)->Arg(1)->Arg(22)->Arg(27)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
