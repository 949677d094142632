/*
 * Runs the puzzle gameplay screen: opening and closing it, and its buttons for level select,
 * replay, skip and shop. Level select and replay work in callbacks behind the screen fade, skip in
 * the callback of a rewarded ad. The callbacks fetch the controllers again, since they run after
 * the click handler has returned.
 */
#include "game/UI/Popup/GamePlay.h"

#include "engine/scene/SceneObject.h"
#include "game/AdsManager/AdsManager.h"
#include "game/GameController/GameController.h"
#include "game/Level/LevelContent.h"
#include "game/Services/Bridge.h"
#include "game/Shop/ShopPopup.h"
#include "game/Shop/UnlockRandomItem.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/ListLevel/ListLevelNew.h"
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

void ShowInterstitialPastLevelThree() {
    // Level 3 shows no ad, level 4 is the first that does.
    if (Game() && Game()->currentLevelID > 3)
        if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
}

// Both ways: the level's own banner network replaces the mediation network's.
void SwitchBanners() {
    if (Bridge* bridge = Bridge::Instance()) {
        bridge->HideMaxBannerAd();
        bridge->ShowAdmobBannerAd();
    }
}

}  // namespace

void GamePlay::Awake() {
    if (nativeAd) AdsManager::RouteNativeAdRevenue(*nativeAd);
}

void GamePlay::OnOpen() {
    if (UIController* ui = Ui()) ui->ShowCoinCounter(false);
    gameObject()->SetActive(true);
    if (_unlockRandomItem) _unlockRandomItem->TryGetRandomItem();
    SwitchBanners();
    if (nativeAd) nativeAd->Fetch();
}

void GamePlay::OnClose() {
    SwitchBanners();
    if (UIController* ui = Ui()) ui->ShowCoinCounter(true);
    gameObject()->SetActive(false);
}

// True once the loaded level is won, and the handlers that ask return on true. Without a
// controller or a level it is false, so the press goes on to their own checks.
bool GamePlay::CanOnClickButton() const {
    GameController* game = Game();
    return game && game->currentLevel && game->currentLevel->IsWin();
}

void GamePlay::OnClickSelectLevel() {
    if (CanOnClickButton()) return;
    GameController* game = Game();
    UIController* ui = Ui();
    if (!game || !ui) return;
    game->isPlayLevelByAds = false;
    // ListLevelNew::OnOpen sets None, so a press after the list has opened starts no second fade.
    if (ui->currentState == UIController::State::None) return;
    if (game->currentLevel) game->currentLevel->HideHint();
    if (game->PlayingEditorLevel()) {
        // Back from a test-play goes to the editor, as it was left.
        ui->StartFadeScreen([] {
            if (GameController* game = Game()) game->LeaveEditorLevel(false);
        });
        // A test-play ends here: no interstitial is shown and the level list does not open.
        return;
    }
    engine::Ref<GamePlay> self = this;
    ui->StartFadeScreen([self] {
        UIController* ui = Ui();
        if (!ui) return;
        if (ui->hintObj) ui->hintObj->SetActive(true);
        if (ui->SkipBt) ui->SkipBt->SetActive(true);
        if (GameController* game = Game()) game->DestroyLevel();
        ShowInterstitialPastLevelThree();
        // Closing turns the coin counter on and the list's OnOpen turns it off again, so this has
        // to come first.
        if (self) self->OnClose();
        // With both flags false the list goes to the row of the controller's currentLevelID.
        if (ui->listLevel) ui->listLevel->OnOpen(false, false);
    });
}

void GamePlay::OnClickReplayLevel() {
    if (CanOnClickButton()) return;
    UIController* ui = Ui();
    if (!ui) return;
    engine::Ref<GamePlay> self = this;
    ui->StartFadeScreen([self] {
        // Closing and reopening around the reload runs OnOpen's steps again: the random item is
        // tried, the banners are switched and a native ad is fetched.
        if (self) self->OnClose();
        if (GameController* game = Game()) game->RePlayOnLose();
        ShowInterstitialPastLevelThree();
        if (self) self->OnOpen();
    });
}

void GamePlay::OnClickSkipLevel() {
    if (CanOnClickButton()) return;
    UIController* ui = Ui();
    if (!ui || ui->currentState == UIController::State::None) return;
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    bridge->ShowRewardedAd([] {
        GameController* game = Game();
        if (!game) return;
        game->NextLevelData();
        game->NextLevel();
        // Compares the level reached after the two calls above. With LastLevel at 12, being on 8
        // sets the flag, while being on 12 leaves it as it was.
        if (game->currentLevelID < SectionSettings::LastLevel()) SectionSettings::SetIsReplyLevel(true);
    });
}

// Unlike the other buttons, it checks neither a won level nor the current state.
void GamePlay::ShopBtClick() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayAudioClip(sound->shopButton);
    if (UIController* ui = Ui(); ui && ui->shopPopup) ui->shopPopup->OnOpen(true);
}

ENGINE_REGISTER_COMPONENT(GamePlay)

}  // namespace game
