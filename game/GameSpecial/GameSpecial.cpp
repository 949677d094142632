/*
 * Runs the screen over a fight: the opening countdown, pausing while something covers the fight,
 * and the ways out of it. OnOpen starts the countdown, which sets GameReady and later wakes the
 * fighters' bodies; bots ask IsGameReady before steering. Update compares what covers the screen
 * with the fight's paused state on each call. Leaving goes through a fade, whose callback destroys
 * the level, closes this screen and opens the next menu.
 */
#include "game/GameSpecial/GameSpecial.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/AdScreen.h"
#include "engine/sdk/SdkSystem.h"
#include "game/GameController/GameController.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/GameSpecial/StickMan.h"
#include "game/Services/Bridge.h"
#include "game/Shop/ShopGameSpecial.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/ListLevel/ListLevelBonus.h"
#include "game/UI/Popup/GameModePopup.h"
#include "game/UI/Popup/ShopCoinPopup.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/SectionSettings.h"

namespace game {
namespace {

UIController* Ui() {
    return UIController::instance.get();
}

GameController* Game() {
    return GameController::instance.get();
}

}  // namespace

bool GameSpecial::IsGameReady() {
    UIController* ui = Ui();
    // Nobody steers in a fight that is paused, or decided (nothing fights on behind its result).
    return ui && ui->gameSpecial && ui->gameSpecial->GameReady && !LevelBonus::FightPaused() && !Decided();
}

bool GameSpecial::FightCovered() {
    // The platform's ad overlay: the ad networks draw their full-screen ads on it.
    auto* sdk = engine::Scene::Current().FindSystem<engine::sdk::SdkSystem>();
    if (sdk && sdk->adScreen().fullScreenShowing()) return true;
    UIController* ui = Ui();
    if (!ui) return false;
    if (ui->shopCoinPopup && ui->shopCoinPopup->gameObject()->activeInHierarchy()) return true;
    return ui->shopGameSpecialPopup && ui->shopGameSpecialPopup->IsOpen();
}

// Polled rather than told: every ad network, and any screen that opens over a fight, is covered alike.
void GameSpecial::Update() {
    LevelBonus* fight = Fight();
    if (!fight) return;
    const bool covered = FightCovered();
    // SetPaused is called only when the state changes; while the cover stays, KeepPaused is called
    // on each update instead.
    if (covered != fight->IsPaused())
        fight->SetPaused(covered);
    else if (covered)
        fight->KeepPaused();
}

LevelBonus* GameSpecial::Fight() {
    GameController* game = Game();
    return game ? game->CurrentLevelBonus.get() : nullptr;
}

// False when there is no fight at all, so leaving is still possible then.
bool GameSpecial::Decided() {
    LevelBonus* fight = Fight();
    return fight && (fight->IsWin() || fight->IsLose());
}

void GameSpecial::SetFace(engine::UiImage* face, bool coinLook) {
    if (face) face->SetSprite(coinLook ? ImgaeCoin : ImageReward);
}

void GameSpecial::OnOpen() {
    GameReady = false;
    // Clears any time scale left from an earlier fight before the countdown starts.
    LevelBonus::SetTimeScale(1);
    // The damage booster's flag follows its face: the ad look below 200 coins.
    firstClickBoosterDamge = SectionSettings::NumberOfCoin() < BoosterPrice;
    // The flag and the face are opposites: with 150 coins the flag is true and the ad image shows,
    // with 200 it is false and the coin image shows.
    SetFace(BoosterdamgeReward.get(), !firstClickBoosterDamge);
    gameObject()->SetActive(true);
    if (joystick) joystick->gameObject()->SetActive(true);
    // Reopening during a countdown would otherwise leave two of them writing to the same text and
    // setting GameReady at different times.
    if (startGame) StopSequence(startGame);
    startGame = StartSequence(Countdown());
}

// Shows 3, 2, 1 and "GO!" one second apart, so GameReady turns true after three fight seconds.
engine::Sequence GameSpecial::Countdown() {
    int count = 3;
    if (CounterText) {
        CounterText->gameObject()->SetActive(true);
        CounterText->SetText(std::to_string(count));
    }
    while (count > 0) {
        co_await LevelBonus::FightSeconds(1);
        --count;
        if (CounterText) CounterText->SetText(count > 0 ? std::to_string(count) : "GO!");
    }
    GameReady = true;
    // The fighters' bodies are activated a second after "GO!". In between, bots already ramp up
    // their speed, but EnemyFollow makes no push while its body is not simulated.
    co_await LevelBonus::FightSeconds(1);
    if (CounterText) CounterText->gameObject()->SetActive(false);
    // The fight is looked up after the waits, since it may have been replaced or removed during
    // them.
    if (LevelBonus* fight = Fight())
        for (auto& fighter : fight->sticMans)
            if (fighter) fighter->ActiveRigidBody();
    startGame = {};
}

void GameSpecial::OnClose() {
    LevelBonus::SetTimeScale(1);
    // The pause is lifted here because Update, which normally does so, belongs to the object
    // deactivated on the next line.
    if (LevelBonus* fight = Fight()) fight->SetPaused(false);
    gameObject()->SetActive(false);
}

// Ignored once the fight is decided, as its result popup is already on the way. In the endless
// mode the level is destroyed inside the fade callback, not at the press.
void GameSpecial::OnBackBt() {
    if (Decided()) return;
    UIController* ui = Ui();
    if (!ui) return;
    if (ui->game_Mode == UIController::GAME_MODE::LEVEL) {
        OnSelectLevelBonus();
    } else if (ui->game_Mode == UIController::GAME_MODE::ENDLESS) {
        // The fade may finish after this screen is gone, so the callback holds a reference and
        // tests it, and looks up the controllers afresh.
        engine::Ref<GameSpecial> self = this;
        ui->StartFadeScreen([self] {
            if (GameController* game = Game()) game->DestroyEndLess();
            if (self) self->OnClose();
            if (UIController* ui = Ui(); ui && ui->gameModePopup) ui->gameModePopup->OnOpen();
            if (SoundManager* sound = SoundManager::instance.get())
                sound->PlayBackgroundSound(sound->listMusicMainMenu);
        });
    }
}

// A bonus fight left before it is decided leads to the bonus level list.
void GameSpecial::OnSelectLevelBonus() {
    if (Decided()) return;
    UIController* ui = Ui();
    if (!ui) return;
    engine::Ref<GameSpecial> self = this;
    ui->StartFadeScreen([self] {
        GameController* game = Game();
        if (game) game->DestroyLevelBonus();
        // DestroyLevelBonus leaves currentLevelBonusID unchanged, so it still names the level just
        // left: leaving level 3 requests no ad, leaving level 4 does.
        if (game && game->currentLevelBonusID > 3)
            if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
        if (self) self->OnClose();
        if (UIController* ui = Ui(); ui && ui->listLevelBonus) ui->listLevelBonus->OnOpen(false, false);
    });
}

void GameSpecial::OnClickShopWeapon() {
    if (UIController* ui = Ui(); ui && ui->shopGameSpecialPopup) ui->shopGameSpecialPopup->OnOpen();
}

// Ends the current fight as a loss, with the usual delay and lose popup; DoLoseBonus ignores the
// call if there is no fight or it is already decided.
void GameSpecial::NextLevel() {
    if (GameController* game = Game()) game->DoLoseBonus();
}

ENGINE_REGISTER_COMPONENT(GameSpecial)

}  // namespace game
