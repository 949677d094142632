/*
 * Stages fights in headless worlds and takes screenshots at fixed moments. The first world covers
 * the shop and the abandoned bonus level, and its scope ends before the second world is built for
 * the endless run. Both wait out the same countdown before anything is touched.
 */
#include "tools/fightcheck/FightLooks.h"

#include "engine/scene/SceneObject.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/GameSpecial/StickMan.h"
#include "game/Shop/ShopGameSpecial.h"
#include "tools/fightcheck/FightWorld.h"

namespace fightcheck {
namespace {

constexpr float Countdown = 4.5f;

// Searches from the back, so of several fighters on one side the last in the list is returned.
// Empty slots are skipped, and the result is null when that side has nobody. Testing `i-- > 0`
// lets the unsigned index reach 0 without wrapping.
game::StickMan* Fighter(game::LevelBonus& fight, bool bot) {
    for (size_t i = fight.sticMans.size(); i-- > 0;)
        if (fight.sticMans[i] && fight.sticMans[i]->isBot == bot) return fight.sticMans[i].get();
    return nullptr;
}

}  // namespace

bool FightLooks::Write(const std::string& dir) {
    {
        FightWorld world;
        game::LevelBonus* fight = world.booted() ? world.LoadBonus(3) : nullptr;
        if (!fight) return false;
        world.harness().Advance(Countdown);
        // The weapon shop over the fight, as its button opens it.
        world.ui().gameSpecial->OnClickShopWeapon();
        world.harness().Advance(0.7f);
        world.harness().Screenshot(dir + "/weapon-shop.png");
        world.ui().shopGameSpecialPopup->OnClose();
        world.harness().Step();
        world.ui().gameSpecial->NextLevel();
        world.harness().Advance(1.5f);
        world.harness().Screenshot(dir + "/giveup-result.png");
        world.harness().Step();
    }
    FightWorld world;
    if (!world.booted()) return false;
    engine::Harness& h = world.harness();
    game::LevelBonus* fight = world.LoadEndless();
    if (!fight) return false;
    h.Advance(Countdown);
    for (int kill = 0; kill < 4; ++kill) {
        // The count is read before the blow, so a replacement is noticed however soon it appears.
        const int spawned = fight->spawnedBots;
        if (game::StickMan* bot = Fighter(*fight, true)) bot->DealDmg(1000000);
        h.RunUntil([&] { return fight->spawnedBots > spawned; }, 10);
    }
    h.Advance(1);
    h.Screenshot(dir + "/endless-mid.png");
    h.Step();
    if (game::StickMan* player = Fighter(*fight, false)) player->DealDmg(1000000);
    h.Advance(2.5f);
    h.Screenshot(dir + "/endless-result.png");
    h.Step();
    return true;
}

}  // namespace fightcheck
