// A fight holds still while a full-screen ad or a popup covers it, and goes on from there when it closes:
// the interstitial after a bonus win, a booster's rewarded ad, the coin screen opened from the coin counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/UI/Popup/FightScreensFixture.h"
#include "game/UI/Popup/ShopCoinPopup.h"

namespace game::test {
namespace {

class FightPauseTest : public FightScreensTest {
  protected:
    // What moves in a fight: its bodies, the countdown and the hit points.
    struct Moment {
        std::vector<engine::Vec2> bodies;
        std::string counter;
        bool counting = false;
        std::vector<int> hp;
    };
    Moment Now() {
        Moment m;
        for (auto& fighter : Fight()->sticMans) {
            if (!fighter) continue;
            m.hp.push_back(fighter->HP);
            for (auto& body : fighter->rigidbodies2D)
                if (body) m.bodies.push_back(body->position());
        }
        m.counter = Hud()->CounterText->text();
        m.counting = Hud()->CounterText->gameObject()->activeSelf();
        return m;
    }
    void ExpectStill(const Moment& before, const char* what) {
        SCOPED_TRACE(what);
        const Moment after = Now();
        ASSERT_EQ(after.bodies.size(), before.bodies.size());
        for (size_t i = 0; i < before.bodies.size(); ++i) {
            EXPECT_NEAR(after.bodies[i].x, before.bodies[i].x, 1e-4f) << "body " << i;
            EXPECT_NEAR(after.bodies[i].y, before.bodies[i].y, 1e-4f) << "body " << i;
        }
        EXPECT_EQ(after.counter, before.counter);
        EXPECT_EQ(after.counting, before.counting);
        EXPECT_EQ(after.hp, before.hp);
    }
    bool CoinScreenUp() { return ui->shopCoinPopup->gameObject()->activeInHierarchy(); }
    float Travel(const Moment& before) {
        const Moment after = Now();
        float most = 0;
        for (size_t i = 0; i < before.bodies.size() && i < after.bodies.size(); ++i)
            most = std::max(most, (after.bodies[i] - before.bodies[i]).Length());
        return most;
    }
};

TEST_F(FightPauseTest, AFightDoesNotAdvanceWhileAnInterstitialIsUp) {
    sandbox.remoteConfig.values = {{"adduration", "0"}};  // no cool-down between ads
    StartBonus([] { SectionSettings::SetCurrentLevelBonusID(6); });
    Advance(CountdownTime);
    WinFight();
    TapNext();  // level 7, and an interstitial over its countdown
    ASSERT_EQ(FightName(), "LevelBonus_7");
    ASSERT_TRUE(h().RunUntil([&] { return AdShowing(); }, 2)) << "no interstitial";
    Step();
    const Moment covered = Now();
    EXPECT_TRUE(covered.counting);
    Advance(1.5f);
    ExpectStill(covered, "under the interstitial");
    EXPECT_FALSE(Hud()->GameReady);
    ASSERT_TRUE(h().RunUntil([&] { return !AdShowing(); }, 4));
    Advance(CountdownTime);
    EXPECT_TRUE(Hud()->GameReady) << "the countdown went on once the ad closed";
    EXPECT_TRUE(Awake(Player()));
    EXPECT_TRUE(Awake(Bot()));
}

TEST_F(FightPauseTest, ABoostersRewardedAdHoldsTheFightAndItGoesOnAsItWas) {
    StartBonus([] { SectionSettings::SetNumberOfCoin(0); });
    Advance(CountdownTime + 1);  // the bot is on its way
    Tap("GameSpecial/BtnHeal");
    ASSERT_TRUE(h().RunUntil([&] { return AdShowing(); }, 2));
    Step();
    const Moment covered = Now();
    Advance(1);
    ExpectStill(covered, "under the rewarded ad");
    EXPECT_FALSE(GameSpecial::IsGameReady()) << "nobody steers";
    ASSERT_TRUE(h().RunUntil([&] { return !AdShowing(); }, 4));
    Advance(0.5f);
    EXPECT_GT(Travel(covered), 0.05f) << "and moves again";
}

TEST_F(FightPauseTest, TheCoinScreenFromTheCoinCounterHoldsTheFightUntilItCloses) {
    StartBonus();
    Advance(1.5f);  // mid-countdown
    Tap("CoinsGroup");
    ASSERT_TRUE(CoinScreenUp());
    Step();
    const Moment covered = Now();
    Advance(3);
    ExpectStill(covered, "under the coin screen");
    Advance(0.5f);  // its close button has popped in
    TapOn(ui->shopCoinPopup->btnClose.get());
    Advance(0.3f);  // the button's pulse, then its action
    EXPECT_FALSE(CoinScreenUp());
    EXPECT_FALSE(Hud()->GameReady) << "the countdown goes on from where it stood";
    Advance(CountdownTime);
    EXPECT_TRUE(Hud()->GameReady);
    EXPECT_TRUE(Awake(Player()));
}

}  // namespace
}  // namespace game::test
