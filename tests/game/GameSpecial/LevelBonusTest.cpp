// The fight level: bots come out one after another and the fight is won half a second after the last
// one dies; the endless fight sends a new, tougher bot for every kill, pays 10 coins and keeps the record.
#include <gtest/gtest.h>

#include "game/GameSpecial/EnemyFollow.h"
#include "game/GameSpecial/FightFixture.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/Utils/SectionSettings.h"

namespace game::test {
namespace {

// The tests drive a fight by killing the bot that is out and moving the clock past the half-second
// pause before the fight reacts, then read its counters. KillBot needs a living bot, so every
// further kill must wait for that pause to end. As spawnedBots includes the first bot, it runs one
// ahead of the kills while a replacement is out. Level fights stop at their total, while endless
// ones go on past it.
TEST_F(FightTest, ALevelFightSendsItsBotsOneByOneAndIsWonAfterTheLast) {
    StartFight(UIController::GAME_MODE::LEVEL, 3);
    EXPECT_EQ(fight->spawnedBots, 1);
    EXPECT_EQ(fight->sticMans.size(), 2u);
    for (int killed = 1; killed <= 3; ++killed) {
        KillBot();
        EXPECT_EQ(Bot(), nullptr) << "the dead bot leaves the fight";
        // The two advances bracket the half second: nothing is won at 0.45 s, and by 0.55 s the
        // next bot is out or, after the third kill, the fight is won.
        h.Advance(0.45f);
        EXPECT_FALSE(fight->IsWin());
        h.Advance(0.1f);
        if (killed < 3) {
            EXPECT_EQ(fight->spawnedBots, killed + 1);
            EXPECT_NE(Bot(), nullptr);
        }
    }
    EXPECT_TRUE(fight->IsWin());
    EXPECT_EQ(fight->spawnedBots, 3);
    EXPECT_EQ(fight->aliveBots, 0);
}

TEST_F(FightTest, AnEndlessKillSendsANewBotAndPaysTenCoins) {
    StartFight(UIController::GAME_MODE::ENDLESS);
    KillBot();
    h.Advance(0.55f);
    EXPECT_FALSE(fight->IsWin());
    EXPECT_NE(Bot(), nullptr);
    EXPECT_EQ(fight->spawnedBots, 2);
    EXPECT_EQ(SectionSettings::NumberOfCoin(), 10);
}

struct EndlessRow {
    int bot;  // the k-th bot of the run
    int hp;
    const char* colour;  // "" for the template's own
    bool weapon;
};

class EndlessBots : public FightTest, public testing::WithParamInterface<EndlessRow> {};

TEST_P(EndlessBots, GrowTougherWithTheKills) {
    const EndlessRow& row = GetParam();
    StartFight(UIController::GAME_MODE::ENDLESS);
    // Bot k comes out after k - 1 kills, so the row for bot 12 makes eleven.
    for (int k = 1; k < row.bot; ++k) {
        KillBot();
        h.Advance(0.55f);
    }
    StickMan* bot = Bot();
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(fight->spawnedBots, row.bot);
    EXPECT_EQ(bot->HP, row.hp);
    const engine::Color tint = bot->spriteRenderers.front()->color;
    engine::Color expected{0, 1, 0, 1};  // a bot keeps its template's colour (the fixture's green)
    // An empty colour skips the parsing and leaves the fixture's green as the expected tint.
    if (*row.colour) {
        ASSERT_TRUE(engine::Color::FromHex(row.colour, expected));
    }
    EXPECT_NEAR(tint.r, expected.r, 0.01f);
    EXPECT_NEAR(tint.g, expected.g, 0.01f);
    EXPECT_NEAR(tint.b, expected.b, 0.01f);
    // Either weapon counts, so the row does not depend on which one the bot was given.
    const bool armed = bot->weaponBotEndLess[0]->activeSelf() || bot->weaponBotEndLess[1]->activeSelf();
    EXPECT_EQ(armed, row.weapon);
}

// Neighbouring rows pin the steps: from bot 20 to 21 only the colour changes, from 21 to 22 only
// the HP, and from 100 to 101 nothing.
INSTANTIATE_TEST_SUITE_P(Table, EndlessBots,
                         testing::Values(EndlessRow{1, 10, "", false}, EndlessRow{12, 20, "#ff0000", false},
                                         EndlessRow{20, 20, "#ff0000", true},
                                         EndlessRow{21, 20, "#ff69b4", true},
                                         EndlessRow{22, 30, "#ff69b4", true},
                                         EndlessRow{100, 100, "#800080", false},
                                         EndlessRow{101, 100, "#800080", false}),
                         [](const auto& info) { return "Bot" + std::to_string(info.param.bot); });

TEST_F(FightTest, TheBestKillIsTheKillsReachedAndNeverDrops) {
    store.SetInt("BestKillsKey", 5);
    StartFight(UIController::GAME_MODE::ENDLESS);
    // Here `bot` is the number of the bot that comes out next, so five kills bring out the sixth
    // and only equal the stored record of 5; the sixth kill beats it.
    for (int bot = 2; bot <= 6; ++bot) {
        KillBot();
        h.Advance(0.55f);
    }
    EXPECT_EQ(fight->spawnedBots, 6);
    EXPECT_EQ(SectionSettings::BestKills(), 5);
    KillBot();
    h.Advance(0.55f);
    EXPECT_EQ(SectionSettings::BestKills(), 6);
    EXPECT_EQ(ui->gameSpecial->BestKill->text(), "BEST KILL: 6");
}

TEST_F(FightTest, BotsStopWhileKnockedBack) {
    StartFight(UIController::GAME_MODE::LEVEL);
    auto* steering = fight->AI.get();
    ASSERT_NE(steering, nullptr);
    // Raising the event directly gives a knockback of known length without a hit; the flag must be
    // set at once and be gone by 0.55 s.
    StickManPartLvBonus::OnKnockback.Raise(0.5f);
    EXPECT_TRUE(steering->isKnockingBack);
    h.Advance(0.55f);
    EXPECT_FALSE(steering->isKnockingBack);
}

}  // namespace
}  // namespace game::test
