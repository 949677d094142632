// The rules a bot steers by, on positions alone: where it goes for the player, when it dodges, which way
// a detour leads.
#include "game/GameSpecial/BotTactics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

float Distance(engine::Vec2 a, engine::Vec2 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

TEST(BotTactics, AFlankGoesForTheSideAwayFromTheWeaponAndRoundIt) {
    // Player at the origin holding its weapon out to the right; the bot comes from the right.
    BotView view{{6, 0}, {0, 0}, {1.5f, 0}, {}};
    const engine::Vec2 aim = BotTactics::FlankPoint(view, 1, 0.8f);
    EXPECT_GT(Distance(aim, view.danger), 1) << "never straight into the weapon";
    EXPECT_NE(aim.y, 0) << "the way past the weapon leads above or below it";
    // With the way clear (the bot already on the far side), the aim is behind the player.
    view.me = {-6, 0.5f};
    const engine::Vec2 behind = BotTactics::FlankPoint(view, 1, 0.8f);
    EXPECT_NEAR(behind.x, -0.8f, 1e-4);
    EXPECT_NEAR(behind.y, 0, 1e-4);
}

struct ThreatCase {
    engine::Vec2 danger, velocity;
    bool threatened;
};

TEST(BotTactics, OnlyAWeaponComingFastAndCloseIsAThreat) {
    const ThreatCase cases[] = {
        {{-1, 0}, {8, 0}, true},    // close and coming at it
        {{-1, 0}, {2, 0}, false},   // close but slow
        {{-1, 0}, {-8, 0}, false},  // close, going away
        {{-5, 0}, {8, 0}, false},   // fast but far
        {{-1, 0}, {0, 8}, false},   // fast, close, passing across
    };
    for (const ThreatCase& c : cases) {
        const BotView view{{0, 0}, {-3, 0}, c.danger, c.velocity};
        EXPECT_EQ(BotTactics::Threatened(view, 2, 5), c.threatened) << c.danger.x << " " << c.velocity.x;
    }
}

TEST(BotTactics, ADodgeStepsAcrossTheBlowOnTheSideTheBotIsOn) {
    const BotView above{{0, 0.3f}, {-3, 0}, {-1, 0}, {8, 0}};
    const engine::Vec2 up = BotTactics::DodgeDirection(above);
    EXPECT_NEAR(up.x, 0, 1e-4);
    EXPECT_NEAR(up.y, 1, 1e-4);
    const BotView below{{0, -0.3f}, {-3, 0}, {-1, 0}, {8, 0}};
    EXPECT_NEAR(BotTactics::DodgeDirection(below).y, -1, 1e-4);
}

TEST(BotTactics, DetoursGoAcrossTheLineToThePlayerOneWayOrTheOther) {
    const BotView view{{0, 5}, {0, 0}, {0, 0}, {}};  // the player straight below
    const engine::Vec2 one = BotTactics::DetourDirection(view, 1),
                       other = BotTactics::DetourDirection(view, -1);
    EXPECT_NEAR(std::fabs(one.x), 1, 1e-4);
    EXPECT_NEAR(one.y, 0, 1e-4);
    EXPECT_NEAR(one.x, -other.x, 1e-4);
}

}  // namespace
}  // namespace game
