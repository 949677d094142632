#pragma once
// The shipped game scene, headless, on a memory store and past the first start, ready to load fights as
// the mode screen would: the fight screen opens its countdown over each one.
#include <string>

#include "engine/core/Vector.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/testing/Harness.h"
#include "game/GameController/GameController.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/UI/Popup/UIController.h"

namespace fightcheck {

class FightWorld {
  public:
    static constexpr int ScreenWidth = 1080;
    static constexpr int ScreenHeight = 1920;
    static constexpr float FrameTime = 1.f / 60.f;

    FightWorld();
    ~FightWorld();
    FightWorld(const FightWorld&) = delete;
    FightWorld& operator=(const FightWorld&) = delete;

    bool booted() const { return controller_ != nullptr; }
    // Bonus level n (1-20), or boss k (1-4) from the game controller's boss list; null when it did not load.
    game::LevelBonus* LoadBonus(int n);
    game::LevelBonus* LoadBoss(int k);
    game::LevelBonus* LoadEndless();

    engine::Harness& harness() { return h_; }
    game::GameController& controller() { return *controller_; }
    game::UIController& ui() { return *ui_; }
    engine::Vec2 JoystickCentre() const;
    float JoystickRadius() const;

  private:
    game::LevelBonus* Open(game::LevelBonus* fight);

    engine::PreferenceStore store_;
    engine::Harness h_{FrameTime};
    game::GameController* controller_ = nullptr;
    game::UIController* ui_ = nullptr;
};

}  // namespace fightcheck
