#pragma once
// The shipped game on the mode screen, and the fights it opens: helpers to start a bonus level or the
// endless fight, to wait out the countdown, to find the fighters and to end a fight.
#include "engine/physics/RigidBody2D.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/GameSpecial/StickMan.h"
#include "game/UI/Popup/GameScreensFixture.h"

namespace game::test {

class FightScreensTest : public GameScreensTest {
  protected:
    static constexpr float CountdownTime = 4.2f;  // "3", "2", "1", "GO!" and the second after it

    // Home, then the mode screen through the bonus button.
    void OpenModes(const std::function<void()>& preset = {}) {
        StartOnHome(preset);
        Press("Home/BtnLvBonus");
        Advance(FadeTime);
        ASSERT_TRUE(Active("GameModePopup"));
    }
    void StartBonus(const std::function<void()>& preset = {}) {
        OpenModes(preset);
        Press("GameModePopup/BtnLevels");
        Step(2);
        ASSERT_NE(Fight(), nullptr);
    }
    void StartEndless(const std::function<void()>& preset = {}) {
        OpenModes(preset);
        Press("GameModePopup/BtnEndless");
        Step(2);
        ASSERT_NE(Fight(), nullptr);
    }

    GameSpecial* Hud() { return ui->gameSpecial.get(); }
    LevelBonus* Fight() { return controller->CurrentLevelBonus.get(); }
    StickMan* Player() {
        return Fight() && !Fight()->sticMans.empty() ? Fight()->sticMans.front().get() : nullptr;
    }
    StickMan* Bot() {
        LevelBonus* fight = Fight();
        if (!fight) return nullptr;
        for (size_t i = fight->sticMans.size(); i-- > 0;)
            if (fight->sticMans[i] && fight->sticMans[i]->isBot) return fight->sticMans[i].get();
        return nullptr;
    }
    bool Awake(StickMan* fighter) { return fighter && fighter->rigidbodies2D.front()->simulated(); }
    // Kills the bot that is out and waits for the next one (the slow motion of a hit may stretch the half
    // second of the death step in real time).
    void KillBot() {
        StickMan* bot = Bot();
        ASSERT_NE(bot, nullptr);
        const int spawned = Fight()->spawnedBots;
        bot->DealDmg(100000);
        ASSERT_TRUE(h().RunUntil([&] { return Fight()->spawnedBots > spawned; }, 4));
        Step();
    }
    // Wins the fight now loaded and waits until the win screen's next button takes taps.
    void WinFight() {
        ASSERT_NE(Fight(), nullptr);
        controller->DoWinBonus();
        Advance(0.6f);
        ASSERT_TRUE(Active("WinSpecial"));
        Advance(1.1f);
    }
    // Taps the win screen's plain next button and waits for the fade.
    void TapNext() {
        Tap("WinSpecial/BtnNext");
        Advance(FadeTime + 0.1f);
    }
    // Loses the fight now loaded, then pays its skip with the rewarded advertisement.
    void SkipFight() {
        KillPlayer();
        ASSERT_TRUE(Active("LoseSpecialPopup"));
        Advance(1.1f);  // the skip takes taps after a second
        Tap("LoseSpecialPopup/BtnSkip");
        WatchAd();
        Advance(FadeTime + 0.1f);
    }
    std::string FightName() { return Fight() ? Fight()->name() : std::string("(none)"); }
    // Kills the player and waits for the lose screen.
    void KillPlayer() {
        ASSERT_NE(Player(), nullptr);
        Player()->DealDmg(100000);
        Advance(0.6f);
        Advance(1.1f);  // a slow motion may stretch the half second
    }
};

}  // namespace game::test
