#pragma once
// How a bot picks where to push, given what it sees of the player: the player's body, and where the
// player's strongest part (the weapon, as a rule) is and how fast it moves. Plain functions of positions,
// so each rule is tested without a fight.
//  - Flank: a bot goes for the player's side away from that part, and round it rather than into it.
//  - Dodge: a bot moves out of the way of that part when it comes at it fast.
//  - Detour: a bot that makes no headway (a platform between them) slides sideways until it does.
#include "engine/core/Vector.h"

namespace game {

struct BotView {
    engine::Vec2 me;
    engine::Vec2 player;
    engine::Vec2 danger;          // the player's strongest part
    engine::Vec2 dangerVelocity;  // its velocity
};

namespace BotTactics {

// The point behind the player (seen from its strongest part, `behind` units past the body); when the way
// there passes within `avoidRadius` of that part, a point beside it on the bot's side instead.
engine::Vec2 FlankPoint(const BotView& view, float avoidRadius, float behind);

// The strongest part is within `radius` and closes on the bot faster than `speed`.
bool Threatened(const BotView& view, float radius, float speed);

// A unit direction out of the way of the strongest part's motion, on the side the bot already is.
engine::Vec2 DodgeDirection(const BotView& view);

// A unit direction across the line to the player; `side` +1 or -1 picks which way.
engine::Vec2 DetourDirection(const BotView& view, int side);

}  // namespace BotTactics
}  // namespace game
