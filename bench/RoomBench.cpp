// A frame of the living room as the room screen runs it: the character wandering, the pet, twenty coin
// icons on the floor, every item's depth order and the physics that collects coins (no drawing).
// Budget: 0.2 ms a frame.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/ScratchFolder.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"
#include "game/UI/Room/Room.h"
#include "game/Utils/SectionSettings.h"

namespace {

void BM_RoomFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::ScratchFolder data("room-bench");
    engine::PreferenceStore store(data.path());
    engine::PreferenceStore::SetCurrent(&store);
    // Every group's first item placed, and two hours since the last collection: the busiest floor.
    std::vector<int> placed;
    for (int group = 0; group < 8; ++group) placed.push_back(100 + 10 * group);
    game::SectionSettings::SetListRoomActives(placed);
    game::SectionSettings::SetRoomCoinLastClaimed(
        game::DateTime::LocalAt(std::chrono::system_clock::now() - std::chrono::hours(2)));
    {
        engine::Harness h;
        engine::SceneObject* camera = h.Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
        engine::SceneObject* parent = h.Create("RoomParent");
        parent->transform()->SetLocalScale({1.8f, 1.8f, 1.8f});
        engine::Templates::Instantiate("Room/Room_1", parent->transform());
        h.Advance(1);  // past the first frames
        for (auto _ : state) h.Step();
    }
    engine::PreferenceStore::SetCurrent(nullptr);
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_RoomFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
