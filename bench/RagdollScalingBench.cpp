// How the engine's cost grows with the world: the shipped ragdoll prefab x N dropped on a floor, each
// step run through our engine (a whole headless frame: components, physics, contact delivery) and, side
// by side in the same loop, a raw Box2D copy of the same world stepped by b2World::Step. The ratio
// ours / raw must stay <= 1.15 at 10 ragdolls and <= 1.3 at 200. The prefab's balance (a game
// behaviour that pushes the limbs upright) is switched off so both worlds move alike.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "bench/RawWorldCopy.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Templates.h"
#include "engine/testing/Harness.h"
#include "game/Player/balance.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.02f;      // one fixed step per frame
constexpr int kStepsPerDrop = 150;  // from the drop until most ragdolls lie still
constexpr float kSpacing = 1.5f;

struct Worlds {
    engine::PreferenceStore store;
    std::unique_ptr<engine::Harness> ours;
    std::unique_ptr<b2World> raw;
};

// Ragdolls of one layer pass through one another, so they stand in a row on one long floor.
std::unique_ptr<Worlds> Drop(int ragdolls) {
    auto w = std::make_unique<Worlds>();
    engine::PreferenceStore::SetCurrent(&w->store);
    w->ours = std::make_unique<engine::Harness>(kStep);
    engine::Scene& scene = w->ours->scene();
    float width = kSpacing * static_cast<float>(ragdolls) + 4;
    engine::SceneObject* floor = scene.CreateObject("Floor");
    floor->transform()->SetPosition({width / 2 - 2, -1, 0});
    floor->AddComponent<engine::BoxCollider2D>()->SetSize({width, 1});
    for (int i = 0; i < ragdolls; ++i) {
        engine::SceneObject* ragdoll =
            engine::Templates::Instantiate("Prefabs/Ragdoll", {kSpacing * static_cast<float>(i), 1.5f, 0}, 0);
        if (!ragdoll) return nullptr;
        if (auto* upright = ragdoll->GetComponent<game::balance>()) upright->SetEnabled(false);
    }
    w->ours->Step();  // wakes everything and makes the joints
    w->raw = bench::CopyForRawBox2D(scene.System<engine::PhysicsWorld>());
    return w;
}

long AwakeBodies(b2World& world) {
    long awake = 0;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        awake += b->IsAwake() && b->GetType() != b2_staticBody;
    return awake;
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_RagdollScaling_OursVsRaw(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const int ragdolls = static_cast<int>(state.range(0));
    double oursTotal = 0, rawTotal = 0;
    long steps = 0, awakeOurs = 0, awakeRaw = 0, contactsOurs = 0, contactsRaw = 0;
    for (auto _ : state) {
        std::unique_ptr<Worlds> w = Drop(ragdolls);
        if (!w) {
            state.SkipWithError("Prefabs/Ragdoll did not load");
            break;
        }
        engine::PhysicsWorld& physics = w->ours->scene().System<engine::PhysicsWorld>();
        double oursDrop = 0;
        for (int i = 0; i < kStepsPerDrop; ++i) {
            long before = physics.stepCount();
            Clock::time_point a = Clock::now();
            w->ours->Step();
            Clock::time_point b = Clock::now();
            for (long s = before; s < physics.stepCount(); ++s) w->raw->Step(kStep, 8, 3);
            Clock::time_point c = Clock::now();
            oursDrop += Seconds(b - a);
            rawTotal += Seconds(c - b);
            steps += physics.stepCount() - before;
            awakeOurs += AwakeBodies(physics.b2world());
            awakeRaw += AwakeBodies(*w->raw);
            contactsOurs += physics.b2world().GetContactCount();
            contactsRaw += w->raw->GetContactCount();
        }
        oursTotal += oursDrop;
        state.SetIterationTime(oursDrop);
        engine::PreferenceStore::SetCurrent(nullptr);
    }
    if (steps == 0) return;
    state.counters["ours_us"] = 1e6 * oursTotal / static_cast<double>(steps);
    state.counters["raw_us"] = 1e6 * rawTotal / static_cast<double>(steps);
    state.counters["ratio"] = oursTotal / rawTotal;
    // Both worlds should do the same work: bodies awake and Box2D contacts, per step.
    state.counters["awake_ours"] = static_cast<double>(awakeOurs) / static_cast<double>(steps);
    state.counters["awake_raw"] = static_cast<double>(awakeRaw) / static_cast<double>(steps);
    state.counters["contacts_ours"] = static_cast<double>(contactsOurs) / static_cast<double>(steps);
    state.counters["contacts_raw"] = static_cast<double>(contactsRaw) / static_cast<double>(steps);
}
BENCHMARK(BM_RagdollScaling_OursVsRaw)
    ->Arg(1)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->UseManualTime()
    ->Iterations(4)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
