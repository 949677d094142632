// Damage between fighters: the weaker part takes the difference of powers (twice on a head), a head that
// meets an equal or weaker part hurts both sides by its power, both parts push each other, and a fighter
// cannot be hurt again within 0.2 s; healing raises the maximum only past 100.
#include <gtest/gtest.h>

#include "game/GameSpecial/FightFixture.h"
#include "game/GameSpecial/FightHazard.h"
#include "game/Player/StickManPart.h"

namespace game::test {
namespace {

struct DamageRow {
    const char* name;
    const char* playerPart;
    int playerPower;
    const char* botPart;
    int botPower;
    int playerLoses, botLoses;
    int smokes, impacts, headshots;
};

class FighterDamage : public FightTest, public testing::WithParamInterface<DamageRow> {};

TEST_P(FighterDamage, FollowsThePowersOfTheParts) {
    const DamageRow& row = GetParam();
    StartFight(UIController::GAME_MODE::LEVEL);
    StickMan* player = Player();
    StickMan* bot = Bot();
    StickManPartLvBonus* mine = Part(player, row.playerPart);
    StickManPartLvBonus* theirs = Part(bot, row.botPart);
    mine->power = row.playerPower;
    theirs->power = row.botPower;

    Hit(mine, theirs);
    EXPECT_EQ(player->HP, 100 - row.playerLoses);
    EXPECT_EQ(bot->HP, 100 - row.botLoses);
    EXPECT_EQ(Count("Test/Smoke"), row.smokes);
    EXPECT_EQ(Count("Test/Boob"), row.impacts);
    EXPECT_EQ(Count("Test/TextHit"), row.headshots);
    EXPECT_EQ(Count("HitNumber"), (row.playerLoses > 0) + (row.botLoses > 0));
    h.Step();
    // Both parts are pushed apart, along the line between them.
    EXPECT_LT(mine->rb2d->velocity().x, 0);
    EXPECT_GT(theirs->rb2d->velocity().x, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FighterDamage,
    testing::Values(DamageRow{"EqualPowersNoHead", "Arm", 10, "Arm", 10, 0, 0, 2, 0, 0},
                    DamageRow{"PlayerHeadAgainstBotArm", "Head", 10, "Arm", 10, 10, 10, 2, 0, 0},
                    DamageRow{"WeakArmAgainstStrongArm", "Arm", 5, "Arm", 15, 10, 0, 1, 1, 0},
                    DamageRow{"WeakHeadAgainstStrongArm", "Head", 5, "Arm", 15, 20, 0, 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FightTest, ASecondHitWithinTheCooldownDoesNothing) {
    StartFight(UIController::GAME_MODE::LEVEL);
    StickManPartLvBonus* weak = Part(Player(), "Arm");
    StickManPartLvBonus* strong = Part(Bot(), "Arm");
    weak->power = 5;
    strong->power = 15;
    Hit(weak, strong);
    h.Advance(0.1f);
    Hit(weak, strong);
    EXPECT_EQ(Player()->HP, 90);
    EXPECT_EQ(Count("HitNumber"), 1) << "no hit number for the ignored hit";
    // The hit's slow motion stretches the cooldown in real time; past both, a hit counts again.
    h.Advance(1.5f);
    Hit(weak, strong);
    EXPECT_EQ(Player()->HP, 80);
}

TEST_F(FightTest, HitNumbersAndTheBarShowTheHitPoints) {
    StartFight(UIController::GAME_MODE::LEVEL);
    Player()->DealDmg(25);
    EXPECT_EQ(Player()->HP, 75);
    EXPECT_EQ(Count("HitNumber"), 1);
    h.Advance(1.1f);
    EXPECT_EQ(Count("HitNumber"), 0) << "a hit number goes a second after it appeared";
}

struct HealRow {
    int hp, maxHp, healedHp, healedMax;
};

class FighterHeal : public FightTest, public testing::WithParamInterface<HealRow> {};

TEST_P(FighterHeal, RaisesTheMaximumOnlyPastItAndNeverLowersIt) {
    StartFight(UIController::GAME_MODE::LEVEL);
    StickMan* player = Player();
    player->HP = GetParam().hp;
    player->maxHP = GetParam().maxHp;
    player->ClickBuyHealth(50);
    EXPECT_EQ(player->HP, GetParam().healedHp);
    EXPECT_EQ(player->maxHP, GetParam().healedMax);
    EXPECT_EQ(Count("Test/Heal"), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, FighterHeal,
                         testing::Values(HealRow{60, 100, 110, 110}, HealRow{30, 100, 80, 100},
                                         HealRow{80, 150, 130, 150}, HealRow{120, 150, 170, 170}));

TEST_F(FightTest, ADamageBoostLastsSevenSeconds) {
    StartFight(UIController::GAME_MODE::LEVEL);
    StickManPartLvBonus* arm = Part(Player(), "Arm");
    Player()->ClickBuyDamage(10);
    Bot()->ClickBuyDamage(10);
    EXPECT_EQ(arm->power, 20);
    EXPECT_EQ(Part(Bot(), "Arm")->power, 10) << "bots take no boost";
    EXPECT_TRUE(Player()->Effectx2Damage.front()->activeSelf());
    h.Advance(6.9f);
    EXPECT_EQ(arm->power, 20);
    h.Advance(0.2f);
    EXPECT_EQ(arm->power, 10);
    EXPECT_FALSE(Player()->Effectx2Damage.front()->activeSelf());
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// A hit flashes the part and fades it back to what it wore: the skin on the player, the bot's own
// colour on a bot (so the two sides stay apart at a glance).
TEST_F(FightTest, AHitFadesBackToTheSideOwnColour) {
    StartFight(UIController::GAME_MODE::LEVEL);
    StickManPartLvBonus* mine = Part(Player(), "Arm");
    StickManPartLvBonus* theirs = Part(Bot(), "Arm");
    const engine::Color green{0, 1, 0, 1};
    EXPECT_EQ(theirs->_sprite->color, green) << "a bot keeps its template's colour";
    EXPECT_EQ(mine->_sprite->color, StickManPart::SkinColor());
    mine->power = 15;
    theirs->power = 5;
    Hit(mine, theirs);
    mine->power = 5;
    theirs->power = 15;
    h.Advance(0.3f);
    Hit(mine, theirs);
    EXPECT_NE(theirs->_sprite->color, green) << "flashing";
    h.Advance(5);  // the 2 s fade, stretched by the hits' slow motion
    EXPECT_EQ(theirs->_sprite->color, green);
    EXPECT_EQ(mine->_sprite->color, StickManPart::SkinColor());
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// An arena trap hurts the side of whatever fighter part touches it, either side, and a touch that goes on
// hurts again only after its interval.
TEST_F(FightTest, AnArenaTrapHurtsEitherSideAndNotEveryStep) {
    StartFight(UIController::GAME_MODE::LEVEL);
    FightHazard* trap = h.Create("Spikes")->AddComponent<FightHazard>();
    trap->damage = 8;
    trap->every = 0.6f;
    auto touch = [&](StickManPartLvBonus* part) {
        engine::Collision2D c;
        c.collider = part->gameObject()->GetComponent<engine::CircleCollider2D>();
        trap->OnCollisionStay(c);
    };
    touch(Part(Bot(), "Arm"));
    EXPECT_EQ(Bot()->HP, 92);
    h.Advance(0.3f);
    touch(Part(Bot(), "Arm"));
    EXPECT_EQ(Bot()->HP, 92) << "within the interval";
    touch(Part(Player(), "Head"));
    EXPECT_EQ(Player()->HP, 92) << "the player's side has its own interval";
    h.Advance(0.4f);
    touch(Part(Bot(), "Head"));
    EXPECT_EQ(Bot()->HP, 84);
}

}  // namespace
}  // namespace game::test
