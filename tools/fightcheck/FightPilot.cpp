/*
 * Steers the player's fighter through one bonus, boss or endless fight by pointer input alone.
 * Fight presses the joystick, then loops frame by frame: Distance tells whether the fighter is
 * closing in, Aim or a detour chooses where the pointer goes, and one Step of the harness plays
 * the frame. All three read body positions through BodyOf, so steering, progress and the undecided
 * report agree on where a fighter stands. The level must already be loaded by the same FightWorld
 * whose harness is stepped here.
 */
#include "tools/fightcheck/FightPilot.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/GameSpecial/StickMan.h"

namespace fightcheck {
namespace {

// The body a fighter is steered by: the player's sixth child, a bot's first.
engine::Vec3 BodyOf(const game::StickMan& fighter) {
    engine::Transform* root = fighter.transform();
    const int index = fighter.isBot ? 0 : 5;
    // A root with too few children falls back to its own position: a player with five children has
    // no index 5.
    if (root->childCount() <= index) return root->position();
    return root->GetChild(index)->position();
}

}  // namespace

float FightPilot::Distance(game::LevelBonus& fight) const {
    engine::Vec2 d;
    const game::StickMan* player = nullptr;
    const game::StickMan* bot = nullptr;
    for (auto& fighter : fight.sticMans)
        if (fighter) (fighter->isBot ? bot : player) = fighter.get();
    // With either fighter missing the distance is huge, so Fight sees no progress and its stuck
    // timer keeps running until both are there.
    if (!player || !bot) return 1e9f;
    engine::Vec3 a = BodyOf(*player), b = BodyOf(*bot);
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

float FightPilot::PlayerX(game::LevelBonus& fight) const {
    for (auto& fighter : fight.sticMans)
        if (fighter && !fighter->isBot) return BodyOf(*fighter).x;
    return 0;
}

bool FightPilot::Aim(game::LevelBonus& fight, engine::Vec2& direction) const {
    const game::StickMan* player = nullptr;
    const game::StickMan* bot = nullptr;
    for (auto& fighter : fight.sticMans) {
        if (!fighter) continue;
        if (fighter->isBot)
            bot = fighter.get();
        else
            player = fighter.get();
    }
    if (!player || !bot) return false;
    // A little above the bot's body: over whatever lies between, into its head.
    engine::Vec3 from = BodyOf(*player), to = BodyOf(*bot);
    // A bot 3 to the right and 3 up gives dx 3, dy 4 and length 5, so the direction is (0.6, 0.8).
    const float dx = to.x - from.x, dy = to.y + AimAbove - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Bodies this close to the aim point give no usable direction and would divide by nearly zero.
    // The output stays unwritten, and Fight centres the stick instead.
    if (length < 0.0001f) return false;
    direction = {dx / length, dy / length};
    return true;
}

FightResult FightPilot::Fight(game::LevelBonus& fight) {
    engine::Harness& h = world_.harness();
    // Tested before each use after a step. If it comes up empty, the loop ends and the result
    // keeps its defaults, neither won nor lost.
    engine::Ref<game::LevelBonus> level = &fight;
    const engine::Vec2 centre = world_.JoystickCentre();
    const float reach = world_.JoystickRadius() * 1.5f;
    const double start = engine::Time::timeAsDouble();
    h.PointerDown(centre);
    h.Step();
    const int frames = static_cast<int>(MaxRealSeconds / FightWorld::FrameTime);
    FightResult result;
    // When the distance to the bot stops shrinking (a platform between them), the player walks toward the
    // middle of the arena for a moment, as a person would go round the platform.
    float best = 1e9f, sinceProgress = 0, detour = 0;
    bool slowShot = false;
    for (int i = 0; i < frames && level && !level->IsWin() && !level->IsLose(); ++i) {
        engine::Vec2 d;
        const float distance = Distance(*level);
        // Only a gain of more than half a unit on the best distance counts as progress. From a
        // best of 8, reaching 7.6 does not restart the timer, but 7.4 does.
        if (distance < best - 0.5f) {
            best = distance;
            sinceProgress = 0;
        } else if ((sinceProgress += FightWorld::FrameTime) > StuckSeconds) {
            detour = DetourSeconds;
            sinceProgress = 0;
            // Forgetting the best lets the next measured distance become the new mark; otherwise
            // walking away on the detour would have to be made good first.
            best = 1e9f;
        }
        // A detour overrides aiming until it runs out. The side is chosen afresh each frame from
        // the sign of x, so a player who crosses the middle is turned back toward it.
        if (detour > 0) {
            detour -= FightWorld::FrameTime;
            const float x = PlayerX(*level);
            h.PointerMove({centre.x + (x > 0 ? -reach : reach), centre.y + reach * 0.2f});
        } else if (Aim(*level, d))
            h.PointerMove({centre.x + d.x * reach, centre.y + d.y * reach});
        else
            h.PointerMove(centre);
        if (!shots_.empty() && i == static_cast<int>(MidShotSeconds / FightWorld::FrameTime))
            h.Screenshot(shots_ + "-mid.png");
        if (!shots_.empty() && !slowShot && level->IsSlowing && i > 60) {
            h.Screenshot(shots_ + "-slow.png");
            slowShot = true;
        }
        h.Step();
    }
    if (level && !level->IsWin() && !level->IsLose()) {
        std::printf("  undecided: %d of %d bots out, %d to beat\n", level->spawnedBots, level->totalBots,
                    level->aliveBots);
        for (auto& fighter : level->sticMans)
            if (fighter) {
                engine::Vec3 p = BodyOf(*fighter);
                std::printf("  %s at (%.1f, %.1f) with %d hit points\n", fighter->isBot ? "bot" : "player",
                            p.x, p.y, fighter->HP);
            }
    }
    h.PointerUp();
    h.Step();
    if (level) {
        result.won = level->IsWin();
        result.lost = level->IsLose();
        for (auto& fighter : level->sticMans)
            if (fighter && !fighter->isBot) result.playerHp = fighter->HP;
    }
    // Taken before the wait below, so the time the result screen needs to open is not counted as
    // fighting.
    result.gameSeconds = static_cast<float>(engine::Time::timeAsDouble() - start);
    h.Advance(1.5f);  // the result screen opens
    if (!shots_.empty()) {
        h.Screenshot(shots_ + "-result.png");
        h.Step();
    }
    return result;
}

}  // namespace fightcheck
