// How a bot template sets its own steering: the template's EnemyFollow is the one the fight uses, a bot
// that attacks in bursts stands still between them, and a boss with a second phase speeds up once hurt
// past its mark.
#include <gtest/gtest.h>

#include <cmath>

#include "game/GameSpecial/EnemyFollow.h"
#include "game/GameSpecial/FightFixture.h"
#include "game/GameSpecial/GameSpecial.h"

namespace game::test {
namespace {

// Each test writes a bot template with its own steering fields, starts a fight from it and reads
// the live EnemyFollow through the fight. WriteBot has to come before StartFight, because it
// replaces the Test/Bot template that the fixture wrote and the fight loads. Steering() and
// Speed() need a started fight. The later tests then move the clock or set HP by hand and check
// how the steering responds.
class BotSteering : public FightTest {
  protected:
    // The fixture's bot, its body carrying an EnemyFollow with these fields.
    void WriteBot(const std::string& steering) {
        // The text is pasted after a comma inside the EnemyFollow object, so it must be a
        // non-empty list of JSON pairs without braces.
        assets.Write("Test/Bot.json",
                     R"({"name": "Bot", "components": [{"type": "StickMan", "HP": 100, "isBot": true,
            "EffectShowHit": "Test/HitNumber", "stickManParts": ["#arm:StickManPartLvBonus"],
            "rigidbodies2D": ["#torso:RigidBody2D", "#arm:RigidBody2D"]}],
            "children": [{"name": "Torso", "id": "torso", "components": [{"type": "RigidBody2D", "gravityScale": 0},
                {"type": "EnemyFollow", )" +
                         steering + R"(}]},
                {"name": "Arm", "id": "arm", "tag": "StickManAi", "components": [
                {"type": "RigidBody2D", "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 0.3},
                {"type": "StickManPartLvBonus", "power": 10}]}]})");
    }
    EnemyFollow* Steering() { return fight->AI.get(); }
    float Speed() {
        engine::Vec2 v = Steering()->rb->velocity();
        return std::sqrt(v.x * v.x + v.y * v.y);
    }
};

TEST_F(BotSteering, TheTemplatesOwnSteeringIsTheOneUsed) {
    WriteBot(R"("speed": 3, "stuckSeconds": 1.5)");
    StartFight(UIController::GAME_MODE::LEVEL);
    ASSERT_NE(Steering(), nullptr);
    EXPECT_EQ(Steering()->speed, 3);
    EXPECT_EQ(Steering()->stuckSeconds, 1.5f);
    EXPECT_EQ(Steering()->gameObject()->GetComponents<EnemyFollow>().size(), 1u) << "none added beside it";
    EXPECT_EQ(Steering()->playerFighter.get(), Player());
}

TEST_F(BotSteering, BetweenBurstsOfAttackTheBotStandsStill) {
    WriteBot(R"("speed": 2, "attackSeconds": 0.5, "restSeconds": 0.5)");
    StartFight(UIController::GAME_MODE::LEVEL);
    ui->gameSpecial->GameReady = true;
    Bot()->ActiveRigidBody();
    Player()->ActiveRigidBody();
    // The checks fall at 0.3 s (attack, until 0.5), 0.7 s (rest, until 1.0), 0.9 s (still resting)
    // and 1.4 s (second attack).
    h.Advance(0.3f);
    EXPECT_FALSE(Steering()->IsResting());
    EXPECT_GT(Speed(), 0.5f) << "attacking: pushed toward the player";
    h.Advance(0.4f);
    ASSERT_TRUE(Steering()->IsResting());
    // Speed left over from the attack would blur the result; starting from zero, a push during the
    // rest would show.
    Steering()->rb->SetVelocity({});
    h.Advance(0.2f);
    EXPECT_LT(Speed(), 0.01f) << "resting: no push at all";
    h.Advance(0.5f);
    EXPECT_FALSE(Steering()->IsResting()) << "and then the next attack";
}

TEST_F(BotSteering, ASecondPhaseComesOnceHurtPastItsMark) {
    WriteBot(R"("speed": 4, "phaseTwoBelow": 0.5, "phaseTwoSpeed": 9)");
    StartFight(UIController::GAME_MODE::LEVEL);
    ui->gameSpecial->GameReady = true;
    h.Step();
    EXPECT_EQ(Steering()->speed, 4);
    // The mark is half of 100 HP, so 60 stays above it and 40 falls below.
    Bot()->HP = 60;
    h.Step();
    EXPECT_EQ(Steering()->speed, 4) << "above half";
    Bot()->HP = 40;
    h.Step();
    EXPECT_EQ(Steering()->speed, 9);
    Bot()->HP = 45;
    h.Step();
    EXPECT_EQ(Steering()->speed, 9) << "for the rest of the fight";
}

}  // namespace
}  // namespace game::test
