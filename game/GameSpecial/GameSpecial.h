#pragma once
// The screen over every fight: level, best kill and boss labels, the joystick, the 3-2-1 countdown that
// wakes the fighters, the three boosters (heal, weapon, damage) paid with 200 coins or a rewarded
// advertisement, the way back and the button to the weapon shop.
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteField.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace game {

class LevelBonus;

class GameSpecial : public engine::Component {
  public:
    static constexpr int BoosterPrice = 200;
    static constexpr int HealAmount = 50;
    static constexpr int DamageBoost = 10;

    engine::Ref<engine::Text> LevelName;  // "LEVEL " and the bonus level number, or empty
    engine::Ref<engine::Text> BestKill;
    engine::Ref<engine::Text> LevelBoss;  // "LEVEL BOSS" on a boss level, else empty
    engine::Ref<engine::Joystick> joystick;
    engine::Ref<engine::Text> CounterText;
    bool GameReady = false;
    bool followCamera = false;  // the camera follows the fighters
    engine::Ref<engine::UiImage> BoosterHealthReward, BoosterWeaponReward, BoosterdamgeReward;
    engine::SpritePtr ImgaeCoin;           // the next use costs 200 coins
    engine::SpritePtr ImageReward;         // the next use plays a rewarded advertisement
    bool firstClickBoosterHealth = false;  // true: coin look
    bool firstClickBoosterWeapon = false;  // true: coin look
    bool firstClickBoosterDamge = false;   // true: ad look
    engine::SequenceHandle startGame;

    // The fight screen's GameReady, false without a screen, while the fight is paused and once it is decided.
    static bool IsGameReady();
    // A full-screen ad or a popup (the coin shop, the weapon shop) is over the fight.
    static bool FightCovered();

    void Update() override;

    void OnOpen();
    void OnClose();
    void OnBackBt();
    void OnSelectLevelBonus();
    void OnClickBuyHealth();
    void OnClickIncreaseDamageReward();
    void OnClickIncreaseDamageCoins();
    void RandomChooseClickRewardBoosterWeapon();
    void OnClickShopWeapon();
    void NextLevel();

    template <class F>
    static void Describe(F& f) {
        f.Field("LevelName", &GameSpecial::LevelName);
        f.Field("BestKill", &GameSpecial::BestKill);
        f.Field("LevelBoss", &GameSpecial::LevelBoss);
        f.Field("joystick", &GameSpecial::joystick);
        f.Field("CounterText", &GameSpecial::CounterText);
        f.Field("followCamera", &GameSpecial::followCamera);
        f.Field("BoosterHealthReward", &GameSpecial::BoosterHealthReward);
        f.Field("BoosterWeaponReward", &GameSpecial::BoosterWeaponReward);
        f.Field("BoosterdamgeReward", &GameSpecial::BoosterdamgeReward);
        f.Field("ImgaeCoin", &GameSpecial::ImgaeCoin);
        f.Field("ImageReward", &GameSpecial::ImageReward);
        f.Method("OnBackBt", &GameSpecial::OnBackBt);
        f.Method("OnClickBuyHealth", &GameSpecial::OnClickBuyHealth);
        f.Method("OnClickIncreaseDamageReward", &GameSpecial::OnClickIncreaseDamageReward);
        f.Method("OnClickIncreaseDamageCoins", &GameSpecial::OnClickIncreaseDamageCoins);
        f.Method("OnClickShopWeapon", &GameSpecial::OnClickShopWeapon);
        f.Method("NextLevel", &GameSpecial::NextLevel);
    }

  private:
    engine::Sequence Countdown();
    void SetFace(engine::UiImage* face, bool coinLook);
    // The fight now loaded, null when none; `decided` when it is already won or lost.
    static LevelBonus* Fight();
    static bool Decided();
};

}  // namespace game
