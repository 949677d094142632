// One frame of the puzzle level list (170 levels, the shipped screen template) gliding at a fling's
// speed: the scroll view's inertia, the recycling of rows as they leave and enter the view and the
// refill of their level cells. allocs_per_frame counts heap allocations in the measured frames, once
// the list has scrolled end to end and every cell it needs exists.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Templates.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "game/UI/ListLevel/ListLevelNew.h"
#include "game/Utils/SectionSettings.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counting replacements of the global allocation functions (the benchmark program's own); GCC cannot see
// that the matching new is the malloc-based one below.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;

constexpr float kGlideSpeed = 3000;  // canvas units per second: a brisk fling

void ListFrames(benchmark::State& state, float speed) {
    Log::SetQuiet(true);
    PreferenceStore store;
    PreferenceStore::SetCurrent(&store);
    game::SectionSettings::SetLastLevel(60);
    {
        Harness h;
        SceneObject* canvas = h.Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<Canvas>();
        SceneObject* screen = Templates::Instantiate("Screens/ListLevelNew", canvas->transform());
        auto* list = screen ? screen->GetComponent<game::ListLevelNew>() : nullptr;
        if (!list) {
            state.SkipWithError("the list screen did not load");
            return;
        }
        list->OnOpen(true, false);
        RecyclingListView* view = list->scroller.get();
        ScrollRect* scroll = view->scrollRect();
        float direction = 1;
        auto frame = [&] {
            const float position = view->scrollPosition();
            if (position >= view->scrollSize() - 1) direction = -1;
            if (position <= 1) direction = 1;
            scroll->SetVelocity({0, direction * speed});
            h.Step();
        };
        // Down to the end and back up: every cell the list will ever need is made.
        for (int i = 0; i < 900; ++i) frame();
        const long before = allocations.load();
        long frames = 0;
        for (auto _ : state) {
            frame();
            ++frames;
        }
        state.counters["allocs_per_frame"] = benchmark::Counter(
            static_cast<double>(allocations.load() - before) / static_cast<double>(frames));
        state.counters["cells_made"] = view->createdCells();
    }
    PreferenceStore::SetCurrent(nullptr);
}
void BM_LevelListScrollFrame(benchmark::State& state) {
    ListFrames(state, kGlideSpeed);
}
BENCHMARK(BM_LevelListScrollFrame)->Unit(benchmark::kMicrosecond);

// The same frame with the list at rest, for comparison.
void BM_LevelListRestingFrame(benchmark::State& state) {
    ListFrames(state, 0);
}
BENCHMARK(BM_LevelListRestingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
