/*
 * Plays one fight by feeding pointer and key input to the harness, a frame at a time. Fight
 * presses the stick or key, loops over frames steering by what Aim, Distance and PlayerX read from
 * the level's fighters, lets go of the input, and only then fills in the result. Positions all go
 * through BodyOf, so steering, stuck detection and the trace agree on where a fighter is.
 */
#include "tools/fightcheck/FightPilot.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/GameSpecial/EnemyFollow.h"
#include "game/GameSpecial/StickMan.h"

namespace fightcheck {
namespace {

// The body a fighter is steered by: the player's sixth child, a bot's first.
engine::Vec3 BodyOf(const game::StickMan& fighter) {
    // A root with too few children gives its own position instead: the player needs at least six,
    // a bot one.
    engine::Transform* root = fighter.transform();
    const int index = fighter.isBot ? 0 : 5;
    if (root->childCount() <= index) return root->position();
    return root->GetChild(index)->position();
}

// Both arrays follow the order of Pilot::arg, left, right, up, down, and must be changed together.
constexpr engine::Key Arrows[] = {engine::Key::Left, engine::Key::Right, engine::Key::Up, engine::Key::Down};
const char* const ArrowNames[] = {"left", "right", "up", "down"};

}  // namespace

// MeasureFight lists winners under these names. The mask keeps the index within the four names, so
// an arg of 6 reads as 2, "up".
std::string Pilot::Name() const {
    switch (kind) {
        case Kind::Scripted:
            return "scripted";
        case Kind::Idle:
            return "idle";
        case Kind::Arrow:
            return std::string("arrow ") + ArrowNames[arg & 3];
        case Kind::Swings:
            return "swings " + std::to_string(arg);
    }
    return "?";
}

// Gives 13 pilots: one idle, four arrows and eight swing seeds. The last twelve are the ones that
// count as random players.
std::vector<Pilot> Pilot::Baselines() {
    std::vector<Pilot> out{{Pilot::Kind::Idle, 0}};
    for (int key = 0; key < 4; ++key) out.push_back({Pilot::Kind::Arrow, key});
    for (int seed = 1; seed <= 8; ++seed) out.push_back({Pilot::Kind::Swings, seed});
    return out;
}

// Works in the x, y plane and ignores z. With either side absent it returns a huge value, which
// Fight can never take for progress. If several bots are listed, the last one counts, as in Aim.
float FightPilot::Distance(game::LevelBonus& fight) const {
    engine::Vec2 d;
    const game::StickMan* player = nullptr;
    const game::StickMan* bot = nullptr;
    for (auto& fighter : fight.sticMans)
        if (fighter) (fighter->isBot ? bot : player) = fighter.get();
    if (!player || !bot) return 1e9f;
    engine::Vec3 a = BodyOf(*player), b = BodyOf(*bot);
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

bool FightPilot::PlayerAlive(game::LevelBonus& fight) const {
    // An endless run ends with the player's death, never with a result on the level.
    for (auto& fighter : fight.sticMans)
        if (fighter && !fighter->isBot) return fighter->isDead;
    return false;
}

float FightPilot::PlayerX(game::LevelBonus& fight) const {
    for (auto& fighter : fight.sticMans)
        if (fighter && !fighter->isBot) return BodyOf(*fighter).x;
    return 0;
}

// Gives the stick direction, or false with `direction` untouched when a side is missing or the
// player is already at the aim point. With the player at (0, 0) and the bot at (3, 3), the aim
// point is (3, 4) and the direction (0.6, 0.8).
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
    // The plain distance between the bodies, without the raised aim point; it decides whether the
    // bot is close enough to flee from.
    const float near = std::sqrt((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y));
    const float dx = to.x - from.x, dy = to.y + AimAbove - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length < 0.0001f) return false;
    direction = {dx / length, dy / length};
    const game::EnemyFollow* ai =
        bot->transform()->childCount() > 0
            ? bot->transform()->GetChild(0)->gameObject()->GetComponent<game::EnemyFollow>()
            : nullptr;
    if (ai && ai->attackSeconds > 0 && !ai->IsResting() && near < FleeRadius) {
        // The bot is on the attack: out of its way, up and back, and in again when it draws back.
        const float ux = from.x - to.x, uy = from.y - to.y, l = std::sqrt(ux * ux + uy * uy) + 0.0001f;
        // This is not a unit vector: beside the bot it is about (0.8, 0.6), straight above it (0,
        // 1.4), straight below it (0, -0.2). The small term added to `l` keeps the division valid
        // when the bodies coincide, which leaves a plain push up.
        direction = {ux / l * 0.8f, uy / l * 0.8f + 0.6f};
    }
    return true;
}

FightResult FightPilot::Fight(game::LevelBonus& fight) {
    engine::Harness& h = world_.harness();
    // Held as a Ref and tested again on every frame and before the result is read. If it has gone
    // empty, the result keeps its defaults for win, loss, hit points and kills.
    engine::Ref<game::LevelBonus> level = &fight;
    const engine::Vec2 centre = world_.JoystickCentre();
    // A full push puts the pointer one and a half joystick radii from the centre.
    const float reach = world_.JoystickRadius() * 1.5f;
    const double start = engine::Time::timeAsDouble();
    // A generator of its own, so the pilot's choices take no numbers from the game's seeded
    // sequence. Seed 1 starts it at 7936.
    std::mt19937 swings(static_cast<uint32_t>(pilot_.arg) * 7919u + 17u);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    float swingLeft = 0;
    const bool stick = pilot_.kind == Pilot::Kind::Scripted || pilot_.kind == Pilot::Kind::Swings;
    if (stick) h.PointerDown(centre);
    if (pilot_.kind == Pilot::Kind::Arrow)
        h.scene().System<engine::InputSystem>().QueueKey(Arrows[pilot_.arg & 3], true);
    h.Step();
    const float limit = pilot_.kind == Pilot::Kind::Scripted ? MaxRealSeconds : BaselineRealSeconds;
    const int frames = static_cast<int>(limit / FightWorld::FrameTime);
    FightResult result;
    // When the distance to the bot stops shrinking (a platform between them), the player walks toward the
    // middle of the arena for a moment, as a person would go round the platform.
    float best = 1e9f, sinceProgress = 0, detour = 0;
    bool slowShot = false;
    for (int i = 0; i < frames && level && !level->IsWin() && !level->IsLose() && PlayerAlive(*level); ++i) {
        if (pilot_.kind == Pilot::Kind::Scripted) {
            engine::Vec2 d;
            const float distance = Distance(*level);
            // Only a gain of more than 0.5 counts as progress: from a best of 10, a distance of
            // 9.6 keeps the stuck timer running and 9.4 resets it.
            if (distance < best - 0.5f) {
                best = distance;
                sinceProgress = 0;
            } else if ((sinceProgress += FightWorld::FrameTime) > StuckSeconds) {
                detour = DetourSeconds;
                sinceProgress = 0;
                // Forgetting the best lets the next real distance count as progress, so the player
                // is not judged against a position it is leaving.
                best = 1e9f;
            }
            // The detour outranks aiming while it lasts. It heads for x = 0, going right when
            // exactly there, with a slight push up.
            if (detour > 0) {
                detour -= FightWorld::FrameTime;
                const float x = PlayerX(*level);
                h.PointerMove({centre.x + (x > 0 ? -reach : reach), centre.y + reach * 0.2f});
            } else if (Aim(*level, d))
                h.PointerMove({centre.x + d.x * reach, centre.y + d.y * reach});
            else
                h.PointerMove(centre);
        } else if (pilot_.kind == Pilot::Kind::Swings && (swingLeft -= FightWorld::FrameTime) <= 0) {
            // The time left starts at 0, so the first swing comes on the first frame. Draws are
            // taken in a fixed order: hold time, angle, push. A draw of 0.5 holds for 0.725 s, and
            // the push runs from 0.3 to 1.5 times the reach.
            swingLeft = SwingLeast + unit(swings) * (SwingMost - SwingLeast);
            const float angle = unit(swings) * 6.2831853f, push = 0.3f + unit(swings) * 1.2f;
            h.PointerMove(
                {centre.x + std::cos(angle) * push * reach, centre.y + std::sin(angle) * push * reach});
        }
        // Setting the variable to any value turns on a line of positions and hit points every 30
        // frames.
        if (std::getenv("FIGHTCHECK_TRACE") && i % 30 == 0) {
            std::printf("  %5.1f", i * FightWorld::FrameTime);
            for (auto& fighter : level->sticMans)
                if (fighter) {
                    engine::Vec3 p = BodyOf(*fighter);
                    std::printf("  %s (%5.1f,%5.1f) %3d", fighter->isBot ? "bot" : "pl", p.x, p.y,
                                fighter->HP);
                }
            std::printf("\n");
        }
        // Exactly one of the three branches runs per frame. If slow motion begins on the frame of
        // the timed picture, its own picture waits for a later frame, and `slowShot` keeps it to
        // one per fight.
        if (!shots_.empty() && i == static_cast<int>(MidShotSeconds / FightWorld::FrameTime))
            h.Screenshot(shots_ + "-mid.png");
        else if (!shots_.empty() && !slowShot && level->IsSlowing && i > 60) {
            h.Screenshot(shots_ + "-slow.png");
            slowShot = true;
        } else
            h.Step();
    }
    if (level && !level->IsWin() && !level->IsLose() && PlayerAlive(*level) &&
        pilot_.kind == Pilot::Kind::Scripted) {
        std::printf("  undecided: %d of %d bots out, %d to beat\n", level->spawnedBots, level->totalBots,
                    level->aliveBots);
        for (auto& fighter : level->sticMans)
            if (fighter) {
                engine::Vec3 p = BodyOf(*fighter);
                std::printf("  %s at (%.1f, %.1f) with %d hit points\n", fighter->isBot ? "bot" : "player",
                            p.x, p.y, fighter->HP);
            }
    }
    // What was pressed before the loop is let go here, under the same conditions, and the step
    // after it gives the game a frame with the input released.
    if (stick) h.PointerUp();
    if (pilot_.kind == Pilot::Kind::Arrow)
        h.scene().System<engine::InputSystem>().QueueKey(Arrows[pilot_.arg & 3], false);
    h.Step();
    if (level) {
        // The latest bot out is not counted: 5 spawned give 4 kills.
        result.kills = level->spawnedBots - 1;
        result.won = level->IsWin();
        result.lost = level->IsLose();
        for (auto& fighter : level->sticMans)
            if (fighter && !fighter->isBot) {
                result.playerHp = fighter->HP;
                result.playerMaxHp = fighter->maxHP;
            }
    }
    // Taken before the wait for the result screen, so that wait does not lengthen the measured
    // fight.
    result.gameSeconds = static_cast<float>(engine::Time::timeAsDouble() - start);
    if (shots_.empty()) return result;
    h.Advance(1.5f);  // the result screen opens
    h.Screenshot(shots_ + "-result.png");
    return result;
}

}  // namespace fightcheck
