/*
 * Drives the main menu: it refreshes its icons, badges and advertisements when shown, and sends
 * each button to another screen. Start and OnOpen repeat much the same refresh, since Start covers
 * the first appearance and OnOpen each return. Buttons that replace the menu work through a screen
 * fade and call OnClose inside it; the shop, gacha and daily reward open without closing it.
 * Callbacks look the controllers up again instead of keeping pointers from the click.
 */
#include "game/UI/Popup/Home.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "game/AdsManager/AdsManager.h"
#include "game/GameController/GameController.h"
#include "game/GameController/TaskUtil.h"
#include "game/Services/Bridge.h"
#include "game/Services/CrossAdsEvent.h"
#include "game/Shop/ShopPopup.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/DailyBonus/DailyReward.h"
#include "game/UI/Gacha/GachaPopup.h"
#include "game/UI/ListLevel/ListLevelNew.h"
#include "game/UI/Popup/GameModePopup.h"
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/TitleLogo.h"
#include "game/UI/Popup/UIController.h"
#include "game/UI/Room/RoomPopup.h"
#include "game/Utils/SectionSettings.h"

namespace game {
namespace {

UIController* Ui() {
    return UIController::instance.get();
}

SoundManager* Sound() {
    return SoundManager::instance.get();
}

// Takes a pointer to a SoundManager member, so callers can name a clip without checking for the
// manager; without one nothing plays.
void PlayClip(engine::AudioClipPtr SoundManager::*clip) {
    if (SoundManager* sound = Sound()) sound->PlayAudioClip(sound->*clip);
}

// Level 4 is the first to show an interstitial, the same threshold as in the in-level controls.
void ShowInterstitialPastLevelThree() {
    if (GameController::instance && GameController::instance->currentLevelID > 3)
        if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
}

}  // namespace

void Home::Start() {
    ChangeAnim();
    ShowSoundState();
    ShowMusicState();
    CheckBadges();
    ShowCrossAdsAfter(0.1f);
    // Remembered once as the logo's resting place; OnClose moves the logo back to it.
    if (DiraDidLogo) originalPosition = DiraDidLogo->anchoredPosition();
    if (nativeAd) {
        nativeAd->Fetch();
        AdsManager::RouteNativeAdRevenue(*nativeAd);
    }
}

void Home::Update() {
    // Runs every frame, and passes true where CheckBadges passes false.
    if (UIController* ui = Ui(); ui && ui->dailyReward) ui->dailyReward->CheckRewards(true);
}

void Home::OnOpen() {
    gameObject()->SetActive(true);
    ChangeAnim();
    ShowSoundState();
    ShowMusicState();
    CheckBadges();
    ShowCrossAdsAfter(0.25f);
    if (UIController* ui = Ui()) {
        // None and NORMAL clear what a level or fight left behind; GamePlay's level-select and
        // skip buttons ignore clicks in the None state.
        ui->currentState = UIController::State::None;
        ui->game_Mode = UIController::GAME_MODE::NORMAL;
    }
    if (SoundManager* sound = Sound()) sound->PlayBackgroundSound(sound->listMusicMainMenu);
    if (nativeAd) nativeAd->Fetch();
}

void Home::OnClose() {
    if (UIController* ui = Ui(); ui && ui->crossAdsHome) ui->crossAdsHome->HideCrossAds();
    // Folds the settings away without a tween, so the menu next opens with them closed.
    ResetSettingGroup();
    gameObject()->SetActive(false);
    if (DiraDidLogo) TitleLogo::MoveTo(DiraDidLogo.get(), originalPosition, 0.1f);
}

void Home::ChangeAnim() {
    TitleLogo::ChangeAnim(this, animlogo.get(), DiraDidLogo.get());
}

void Home::ShowSoundState() {
    SoundManager* sound = Sound();
    if (!soundImage || !sound) return;
    // The icon follows the sound manager's stored setting, so this has to run after a change, not
    // before.
    soundImage->SetSprite(sound->SoundEnable() ? soundEnableSprite : soundDisableSprite);
}

void Home::ShowMusicState() {
    SoundManager* sound = Sound();
    if (!musicImage || !sound) return;
    musicImage->SetSprite(sound->MusicEnable() ? musicEnableSprite : musicDisableSprite);
}

void Home::CheckBadges() {
    UIController* ui = Ui();
    if (!ui) return;
    if (ui->dailyReward) ui->dailyReward->CheckRewards(false);
    // The room's check is given the current coin total, so the badge is only as fresh as the last
    // call.
    if (ui->roomPopup) ui->roomPopup->CheckNotifitaion(SectionSettings::NumberOfCoin());
}

void Home::ShowCrossAdsAfter(float seconds) {
    // The UI controller is looked up when the delay ends, so one that is missing by then is simply
    // skipped.
    TaskUtil::Delay(
        this,
        [] {
            if (UIController* ui = Ui(); ui && ui->crossAdsHome) ui->crossAdsHome->ShowCrossAds();
        },
        seconds);
}

void Home::ResetSettingGroup() {
    // Both flags go with the zero scale: if settingGroupShowing stayed true, the next click would
    // play "In" on buttons that are already folded.
    settingGroupShowing = false;
    isPlaySettingAnim = false;
    for (auto& button : listSettingButton)
        if (button) button->SetLocalScale({0, 0, 0});
}

void Home::OnClickBtnPlay() {
    PlayClip(&SoundManager::playButton);
    UIController* ui = Ui();
    if (!ui) return;
    engine::Ref<Home> self = this;
    // The menu closes first, then the in-level controls open, and the level loads last, using the
    // controller's current level number.
    ui->StartFadeScreen([self] {
        UIController* ui = Ui();
        if (self) self->OnClose();
        if (ui && ui->gamePlay) ui->gamePlay->OnOpen();
        if (GameController* game = GameController::instance.get()) game->LoadLevel(game->currentLevelID);
    });
}

void Home::OnClickSelectLevel() {
    UIController* ui = Ui();
    if (!ui) return;
    engine::Ref<Home> self = this;
    // Hint and skip buttons are switched back on and any level is destroyed before the list opens.
    // Without a UI controller the callback stops at once and the menu stays open.
    ui->StartFadeScreen([self] {
        UIController* ui = Ui();
        if (!ui) return;
        if (ui->hintObj) ui->hintObj->SetActive(true);
        if (ui->SkipBt) ui->SkipBt->SetActive(true);
        if (GameController* game = GameController::instance.get()) game->DestroyLevel();
        ShowInterstitialPastLevelThree();
        if (self) self->OnClose();
        if (ui->listLevel) ui->listLevel->OnOpen(false, false);
    });
}

void Home::OnClickBtnLvBonus() {
    UIController* ui = Ui();
    if (!ui) return;
    engine::Ref<Home> self = this;
    ui->StartFadeScreen([self] {
        if (self) self->OnClose();
        if (UIController* ui = Ui(); ui && ui->gameModePopup) ui->gameModePopup->OnOpen();
    });
}

void Home::OnClickBtnRoom() {
    UIController* ui = Ui();
    if (!ui) return;
    // The menu is not closed here; the room opens while Home stays active.
    ui->StartFadeScreen([] {
        if (UIController* ui = Ui(); ui && ui->roomPopup) ui->roomPopup->OnOpen();
    });
}

void Home::OnClickBtShop() {
    if (UIController* ui = Ui(); ui && ui->shopPopup) ui->shopPopup->OnOpen(false);
    PlayClip(&SoundManager::shopButton);
}

void Home::OnClickGachaPopup() {
    if (UIController* ui = Ui(); ui && ui->gachaPopup) ui->gachaPopup->OnOpen();
}

void Home::OnClickDailyReward() {
    if (UIController* ui = Ui(); ui && ui->dailyReward) ui->dailyReward->OnOpen();
    engine::Log::Info("Open daily");
}

void Home::OnClickFreeAds() {
    PlayClip(&SoundManager::Buycoins);
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    engine::Ref<Home> self = this;
    // The coins are granted from the callback, not from the click. If this menu or its marker is
    // gone by then, they fly from the zero position instead.
    bridge->ShowRewardedAd([self] {
        UIController* ui = Ui();
        if (!ui) return;
        engine::Vec3 from = self && self->coinAdsObj ? self->coinAdsObj->position() : engine::Vec3{};
        ui->StartFlyViewCoin(from, 50, nullptr);
    });
}

void Home::OnSoundButtonClick() {
    SoundManager* sound = Sound();
    if (!sound) return;
    // The setting is flipped first because both the icon and the music update that follow depend
    // on it.
    sound->SetSoundEnable(!sound->SoundEnable());
    ShowSoundState();
    sound->UpdateMusicBG();
}

void Home::OnMusicButtonClick() {
    SoundManager* sound = Sound();
    if (!sound) return;
    sound->SetMusicEnable(!sound->MusicEnable());
    ShowMusicState();
    sound->UpdateMusicBG();
}

void Home::OnSettingButtonClick() {
    // Clicks during the half second of the fold or unfold are dropped, so the two tweens never
    // restart over each other.
    if (isPlaySettingAnim) return;
    // Flipped before the tween is chosen: from closed it becomes true and "Out" plays, and the
    // next accepted click plays "In".
    settingGroupShowing = !settingGroupShowing;
    const char* tween = settingGroupShowing ? "Out" : "In";
    for (auto& button : listSettingButton)
        if (button) engine::TweenAnimation::RestartById(button->gameObject(), tween);
    isPlaySettingAnim = true;
    // The lock is released by a timer of settingAnimDuration, not by the tweens, so longer
    // designer tweens need a longer constant.
    TaskUtil::Delay(
        this, [this] { isPlaySettingAnim = false; }, settingAnimDuration);
    PlayClip(&SoundManager::settingButton);
}

ENGINE_REGISTER_COMPONENT(Home)

}  // namespace game
