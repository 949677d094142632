// The cost the frame loop pays for a frame that changed a setting: one Set and a durable save.
#include <benchmark/benchmark.h>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ScratchFolder.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

// Arg: number of keys in the store (a game keeps a few hundred).
void BM_SetAndFlush(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::ScratchFolder folder("prefs-bench");
    if (folder.path().empty()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    engine::PreferenceStore store(folder.path());
    for (int i = 0; i < state.range(0); ++i) store.SetInt("key" + std::to_string(i), i);
    store.FlushIfDirty();
    int value = 0;
    for (auto _ : state) {
        store.SetInt("key0", ++value);
        if (!store.FlushIfDirty()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SetAndFlush)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

// A frame in which nothing changed: the flush is only the dirty check.
void BM_UnchangedSetAndFlush(benchmark::State& state) {
    engine::PreferenceStore store;
    for (int i = 0; i < 200; ++i) store.SetInt("key" + std::to_string(i), i);
    for (auto _ : state) {
        store.SetInt("key0", 0);
        benchmark::DoNotOptimize(store.FlushIfDirty());
    }
}
BENCHMARK(BM_UnchangedSetAndFlush);

}  // namespace
