// A frame of the trap gallery: every trap prefab at once (more than any puzzle level holds), headless,
// after the car pool has started relaunching. For scale: a puzzle-level frame has a budget of 0.1 ms.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/resources/SceneLoader.h"
#include "engine/scene/Scene.h"

namespace {

void BM_TrapGalleryFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Scene scene;
    if (!engine::SceneLoader::LoadScene(scene, "Scenes/TrapGallery")) {
        state.SkipWithError("Scenes/TrapGallery did not load");
        return;
    }
    for (int i = 0; i < 6 * 60; ++i) scene.RunFrame(1.0 / 60);
    for (auto _ : state) scene.RunFrame(1.0 / 60);
}
BENCHMARK(BM_TrapGalleryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
