/*
 * Turns a snapshot of positions and velocities into a point to head for, a threat test or a
 * direction to push. The functions keep no state, so timers, cooldowns and the choice of rule rest
 * with the caller, EnemyFollow::Steer. Near-zero vectors are replaced by fallback directions,
 * which keeps divisions by zero out of the results.
 */
#include "game/GameSpecial/BotTactics.h"

#include <algorithm>
#include <cmath>

namespace game::BotTactics {
namespace {

float Length(engine::Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

engine::Vec2 Unit(engine::Vec2 v, engine::Vec2 fallback) {
    const float length = Length(v);
    return length > 0.00001f ? engine::Vec2{v.x / length, v.y / length} : fallback;
}

float Dot(engine::Vec2 a, engine::Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace

// With the player at (0,0), the danger at (1,0) and `behind` 0.8, the target is (-0.8,0). A bot at
// (3,0) would cross the danger on its way, so with avoidRadius 1 it is sent to (1,-1.5) instead.
engine::Vec2 FlankPoint(const BotView& view, float avoidRadius, float behind) {
    const engine::Vec2 side{view.me.x >= view.player.x ? 1.f : -1.f, 0};
    const engine::Vec2 away = Unit(view.player - view.danger, side);
    const engine::Vec2 target = view.player + away * behind;
    // The point of the way there nearest the strongest part.
    const engine::Vec2 way = target - view.me;
    const float span = Dot(way, way);
    // Clamped to the stretch between bot and target, so a danger behind the bot or past the target
    // is measured from the nearer end.
    const float t = span > 0.00001f ? std::clamp(Dot(view.danger - view.me, way) / span, 0.f, 1.f) : 0.f;
    const engine::Vec2 nearest = view.me + way * t;
    if (Length(nearest - view.danger) >= avoidRadius) return target;
    const engine::Vec2 across = Unit({-way.y, way.x}, {0, 1});
    const engine::Vec2 out = Dot(view.me - view.danger, across) >= 0 ? across : across * -1.f;
    return view.danger + Unit(nearest - view.danger, out) * (avoidRadius * 1.5f);
}

bool Threatened(const BotView& view, float radius, float speed) {
    const engine::Vec2 toMe = view.me - view.danger;
    const float distance = Length(toMe);
    if (distance > radius || distance < 0.00001f) return false;
    // The projection on the line to the bot is the closing speed: a velocity of (8,0) toward a bot
    // at (2,0) from it gives 16 / 2 = 8, while sideways motion gives 0.
    return Dot(view.dangerVelocity, toMe) / distance > speed;
}

engine::Vec2 DodgeDirection(const BotView& view) {
    const engine::Vec2 motion = Unit(view.dangerVelocity, Unit(view.me - view.danger, {0, 1}));
    const engine::Vec2 across{-motion.y, motion.x};
    return Dot(view.me - view.danger, across) >= 0 ? across : across * -1.f;
}

engine::Vec2 DetourDirection(const BotView& view, int side) {
    const engine::Vec2 to = Unit(view.player - view.me, {1, 0});
    const engine::Vec2 across{-to.y, to.x};
    return side >= 0 ? across : across * -1.f;
}

}  // namespace game::BotTactics
