// A frame of the endless fight as the game runs it (every component and physics, no drawing): the
// player pushing the joystick at the bot, hits, hit numbers, pooled effects, slow motion, bots dying and
// the next one coming out; at the first bot and after a hundred kills, when the bots carry weapons and
// the pools are full. Budget: 0.2 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ScratchFolder.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/GameSpecial/StickMan.h"
#include "tools/fightcheck/FightWorld.h"

namespace {

game::StickMan* Fighter(game::LevelBonus& fight, bool bot) {
    for (size_t i = fight.sticMans.size(); i-- > 0;)
        if (fight.sticMans[i] && fight.sticMans[i]->isBot == bot) return fight.sticMans[i].get();
    return nullptr;
}

engine::Vec3 Body(game::StickMan& fighter) {
    engine::Transform* root = fighter.transform();
    const int index = fighter.isBot ? 0 : 5;
    return root->childCount() > index ? root->GetChild(index)->position() : root->position();
}

void BM_EndlessFightFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::ScratchFolder folder("fightbench");
    engine::Application::SetPersistentDataPath(folder.path().string());
    engine::Random::SetSeed(7);
    fightcheck::FightWorld world;
    if (!world.booted()) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    engine::Harness& h = world.harness();
    game::LevelBonus* fight = world.LoadEndless();
    if (!fight) {
        state.SkipWithError("the endless level did not load");
        return;
    }
    h.Advance(4.5f);  // the countdown
    const int kills = static_cast<int>(state.range(0));
    while (fight->spawnedBots - 1 < kills) {
        const int spawned = fight->spawnedBots;
        if (game::StickMan* bot = Fighter(*fight, true)) bot->DealDmg(1000000);
        h.RunUntil([&] { return fight->spawnedBots > spawned; }, 10);
    }
    // The player lasts the whole measurement.
    if (game::StickMan* player = Fighter(*fight, false)) player->HP = 1 << 30;
    const engine::Vec2 centre = world.JoystickCentre();
    const float reach = world.JoystickRadius() * 1.5f;
    h.PointerDown(centre);
    h.Step();
    for (auto _ : state) {
        game::StickMan* player = Fighter(*fight, false);
        game::StickMan* bot = Fighter(*fight, true);
        if (player && bot) {
            engine::Vec3 a = Body(*player), b = Body(*bot);
            const float dx = b.x - a.x, dy = b.y + 1 - a.y, length = std::sqrt(dx * dx + dy * dy);
            if (length > 0.0001f)
                h.PointerMove({centre.x + dx / length * reach, centre.y + dy / length * reach});
        }
        h.Step();
    }
    state.counters["kills"] = fight->spawnedBots - 1;
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_EndlessFightFrame)->Arg(1)->Arg(100)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
