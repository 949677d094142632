// One frame of a busy scene: 1000 components with a per-frame step, 100 running tweens and 100 timed
// sequences. Reports the frame's cost per component (budget: under 50 ns).
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

namespace {

class Ticker : public engine::Component {
  public:
    void Update() override { ++ticks; }
    engine::Sequence EveryFrame() {
        while (true) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }
    long ticks = 0;
};

void BM_FrameWithTweensAndSequences(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Harness h(1.f / 60.f);
    constexpr int kComponents = 1000, kTweens = 100, kSequences = 100;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < kComponents; ++i)
        tickers.push_back(h.Create("c" + std::to_string(i))->AddComponent<Ticker>());
    for (int i = 0; i < kTweens; ++i)
        engine::Tweens::Move(tickers[static_cast<size_t>(i)]->transform(), {1, 2, 0},
                             1.f + 0.01f * static_cast<float>(i))
            .SetLoops(-1, engine::LoopType::Yoyo);
    for (int i = 0; i < kSequences; ++i) {
        Ticker* host = tickers[static_cast<size_t>(kComponents - 1 - i)];
        host->StartSequence(host->EveryFrame());
    }
    h.Step(2);  // past the start pass
    for (auto _ : state) h.Step();
    state.counters["per_component"] = benchmark::Counter(
        kComponents, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(tickers.front()->ticks);
}
BENCHMARK(BM_FrameWithTweensAndSequences);

}  // namespace
