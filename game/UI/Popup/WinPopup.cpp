/*
 * Opens the win screen, times its next button and leads the player onward. OnOpen records the win
 * and takes two snapshots, checkoutSelect and iscoin, which the later clicks read, so it has to
 * run before them. Payouts go through PayCoins, whose callback continues to NextLevel or the room
 * once the icons have landed. NextLevel and the buttons for replay, home, fight modes and room
 * swap screens inside Fade, while the view is covered. OnClose puts alpha, button scales and
 * particles back to the state the next OnOpen animates from.
 */
#include "game/UI/Popup/WinPopup.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/AdsManager/AdsManager.h"
#include "game/GameController/GameController.h"
#include "game/GameController/TaskUtil.h"
#include "game/RateController/RateController.h"
#include "game/Services/Bridge.h"
#include "game/Services/CrossAdsEvent.h"
#include "game/Shop/ShopPopup.h"
#include "game/Shop/UnlockRandomItem.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/ListLevel/ListLevelNew.h"
#include "game/UI/Popup/EndingPopup.h"
#include "game/UI/Popup/GameModePopup.h"
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/UIController.h"
#include "game/UI/Room/RoomPopup.h"
#include "game/Utils/SectionSettings.h"

namespace game {
namespace {

using Settings = SectionSettings;

UIController* Ui() {
    return UIController::instance.get();
}

GameController* Game() {
    return GameController::instance.get();
}

bool CoinsFlying() {
    return Ui() && Ui()->isFlyingCoin;
}

// The level is read at the moment of the call, so callers place this before the step that loads or
// replays a level. At currentLevelID 3 nothing is shown; from 4 on the advertisement is requested.
void ShowInterstitialPastLevelThree() {
    if (Game() && Game()->currentLevelID > 3)
        if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
}

void PlayMenuMusic() {
    if (SoundManager* sound = SoundManager::instance.get())
        sound->PlayBackgroundSound(sound->listMusicMainMenu);
}

// Runs `action` on this screen the moment the fade covers the screen.
void Fade(WinPopup* screen, std::function<void(WinPopup&)> action) {
    UIController* ui = Ui();
    // Without a UIController the action is dropped and the current screen stays up.
    if (!ui) return;
    // The callback runs later than this call, so the screen is held as a Ref and tested again
    // before the action touches it.
    engine::Ref<WinPopup> self = screen;
    ui->StartFadeScreen([self, action = std::move(action)] {
        if (self) action(*self);
    });
}

}  // namespace

void WinPopup::Awake() {
    // Routed at wake-up rather than in OnOpen, which fetches an advertisement at every opening and
    // would repeat the routing.
    if (nativeAd) AdsManager::RouteNativeAdRevenue(*nativeAd);
}

void WinPopup::OnOpen() {
    gameObject()->SetActive(true);
    if (SoundManager* sound = SoundManager::instance.get()) {
        sound->StopMusicSound();
        sound->PlayWin();
    }
    // OnClose leaves these buttons at scale zero; restarting their tween is what brings them back
    // on a second opening.
    for (auto& button : listButton)
        if (button) engine::TweenAnimation::RestartById(button->gameObject(), "Display");
    GameController* game = Game();
    if (game) {
        // Compared before NextLevelData runs, while currentLevelID still names the level just won.
        // SetCurrentLevel below stores the ID as it stands after that call, so swapping these
        // steps changes both results.
        checkoutSelect = game->currentLevelID == Settings::TotalLevel();
        game->NextLevelData();
    }
    // A snapshot, because the stored flag can change while the screen is up. OnClickNextLevel pays
    // when both this copy and the setting read false.
    iscoin = Settings::IsReplyLevel();
    if (game) {
        Settings::SetCurrentLevel(game->currentLevelID);
        game->isPlayLevelByAds = false;
    }
    if (buttonNext) {
        buttonNext->SetEnabled(false);
        // Game time, not a countdown: opened at 20.0 s, the button takes taps from 21.0 s. Update
        // does the switching while nextPending is set.
        nextEnabledAt = engine::Time::timeAsDouble() + buttonNextDelay;
        nextPending = true;
    }
    // A designer list shorter than five titles draws from what it has.
    const int titles = std::min(5, static_cast<int>(tittleRandoms.size()));
    // An empty list leaves the text as it was. Titles beyond the fifth are not drawn.
    if (tittleText && titles > 0)
        tittleText->SetText(tittleRandoms[static_cast<size_t>(engine::Random::Range(0, titles))]);
    if (container) {
        engine::CanvasGroup* group = container.get();
        // Fades from the current alpha, which OnClose set to 0, so a reopened screen fades in
        // again instead of appearing at once.
        engine::Tweens::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.f,
                           openDuration)
            .SetTarget(group);
    }
    ShowLevelInFrame();
    TaskUtil::Delay(
        this,
        [] {
            if (UIController* ui = Ui(); ui && ui->crossAdsWinPopup) ui->crossAdsWinPopup->ShowCrossAds();
        },
        0.25f);
    UIController* ui = Ui();
    // A shop still visible at the moment of the win is closed so that it does not stay open with
    // this screen.
    if (ui && ui->shopPopup && ui->shopPopup->gameObject()->activeInHierarchy()) ui->shopPopup->OnClose();
    if (_unlockrandomItem) _unlockrandomItem->TryGetRandomItem();
    if (nativeAd) nativeAd->Fetch();
    if (RateController* rate = RateController::instance.get()) rate->CheckRateStatus();
}

// Polled rather than delayed: a delayed action would die with the screen when the room screen hides it
// inside the first second, and the button would stay disabled for good.
void WinPopup::Update() {
    if (!nextPending || engine::Time::timeAsDouble() < nextEnabledAt) return;
    // Cleared so the button is enabled once per opening and Update returns early from then on.
    nextPending = false;
    if (buttonNext) buttonNext->SetEnabled(true);
}

void WinPopup::ShowLevelInFrame() {
    if (!levelPlay || !rootShowLevel || levelPlay->transform()->childCount() == 0) return;
    engine::Transform* level = levelPlay->transform()->GetChild(0);
    if (engine::Camera* camera = engine::Camera::main(); camera && levelWindow) {
        const engine::Rect window = levelWindow->ScreenRect();
        // The frame's bottom centre becomes a world point, and the root is raised by the scaled
        // ground offset. With the edge at world y -2, the root goes to -2 + 3.55 * 0.75 = 0.6625,
        // and the ground, drawn 2.6625 below the root, lands on -2 again.
        engine::Vec3 bottom = camera->ScreenToWorldPoint({window.Center().x, window.yMin(), 0});
        rootShowLevel->SetPosition({bottom.x, bottom.y - groundInLevel * levelViewScale, 0});
    }
    // Reads the root after it was moved above. Move and scale share one duration, so the particles
    // started on completion find the level at rest.
    engine::Tweens::Move(level, rootShowLevel->position(), openDuration);
    engine::Ref<WinPopup> self = this;
    engine::Tweens::Scale(level, levelViewScale, openDuration).OnComplete([self] {
        if (self) self->SetFxActive(true);
    });
}

void WinPopup::SetFxActive(bool active) {
    for (auto& fx : fxWin)
        if (fx) fx->gameObject()->SetActive(active);
}

void WinPopup::OnClose() {
    SetFxActive(false);
    UIController* ui = Ui();
    if (ui && ui->crossAdsWinPopup) ui->crossAdsWinPopup->HideCrossAds();
    if (ui && ui->captureCanvas) ui->captureCanvas->SetActive(false);
    if (container) container->SetAlpha(0);
    for (auto& button : listButton)
        if (button) button->SetLocalScale({0, 0, 0});
    gameObject()->SetActive(false);
}

// Decides and opens in one step, for the rewarded path, where the coins have already landed.
// OnClickNextLevel needs the two halves apart.
bool WinPopup::CheckOpenRoom() {
    const RoomVisit visit = TakeRoomVisit();
    if (visit == RoomVisit::None) return false;
    OpenRoom(visit);
    return true;
}

// The visit is counted here (the coins earned towards it start again from none); the screen opens with
// OpenRoom, which may come later, once the coins of the win have landed.
WinPopup::RoomVisit WinPopup::TakeRoomVisit() {
    UIController* ui = Ui();
    GameController* game = Game();
    RoomPopup* room = ui ? ui->roomPopup.get() : nullptr;
    if (!room || !game) return RoomVisit::None;
    // The flag is set by the first visit taken here, so that visit needs 250 coins and later ones
    // 500: with 250 earned the room opens the first time, but not the second.
    const int threshold = Settings::FirstOpenRoom() ? 500 : 250;
    const bool roomAt30 = Settings::LastLevel() == 31 && !Settings::OpenRoomAtLV30();
    const bool byCoins = game->TotalCoinEarned >= threshold && !room->IsUnlockAll();
    if (!roomAt30 && !byCoins) return RoomVisit::None;
    // Marks the level 31 visit as used, so it happens once. When both reasons hold, this one wins
    // and the coin count is still reset.
    if (roomAt30) Settings::SetOpenRoomAtLV30(true);
    game->TotalCoinEarned = 0;
    Settings::SetFirstOpenRoom(true);
    return roomAt30 ? RoomVisit::Bathroom : RoomVisit::ByCoins;
}

void WinPopup::OpenRoom(RoomVisit visit) {
    UIController* ui = Ui();
    RoomPopup* room = ui ? ui->roomPopup.get() : nullptr;
    if (!room) return;
    // Set before OnOpen, so the popup already has the flag when it opens.
    if (visit == RoomVisit::Bathroom) room->OpenRoom2 = true;
    room->OnOpen();
    // After OnOpen, which clears it: closing the room goes on to the next level.
    room->OpenGameplayWhenClose = true;
}

// The screen changes once the coins of the win have landed in the counter, where the player sees them.
void WinPopup::OnClickNextLevel() {
    // Taps are ignored while icons fly, which keeps a second tap from paying the same win twice.
    if (CoinsFlying()) return;
    // Counted before these coins, which count towards the next visit.
    const RoomVisit visit = TakeRoomVisit();
    engine::Ref<WinPopup> self = this;
    auto leave = [self, visit] {
        if (!self) return;
        if (visit == RoomVisit::None)
            self->NextLevel();
        else
            self->OpenRoom(visit);
    };
    // A first win pays 50 coins and leaves when they land; a replayed level pays nothing and
    // leaves at once.
    if (!Settings::IsReplyLevel() && !iscoin)
        PayCoins(coinNextLevel, std::move(leave));
    else
        leave();
}

// Credited at once; the icons fly from the next button into the counter.
void WinPopup::PayCoins(int coins, std::function<void()> landed) {
    UIController* ui = Ui();
    // With no UI there is nothing to wait for, so the callback runs immediately and the caller's
    // flow goes on.
    if (!ui) {
        if (landed) landed();
        return;
    }
    engine::Vec3 from = buttonNext ? buttonNext->transform()->position() : transform()->position();
    ui->StartFlyViewCoin(from, coins, std::move(landed));
}

void WinPopup::OnClickRewardNextLevel() {
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    engine::Ref<WinPopup> self = this;
    bridge->ShowRewardedAd([self] {
        if (!self) return;
        // The screen is tested again in the inner callback, because the coins land some time after
        // the advertisement ends.
        self->PayCoins(self->coinRewardNextLevel, [self] {
            if (self && !self->CheckOpenRoom()) self->NextLevel();
        });
    });
}

void WinPopup::NextLevel() {
    Fade(this, [](WinPopup& self) {
        self.OnClose();
        GameController* game = Game();
        UIController* ui = Ui();
        if (!game) return;
        if (self.checkoutSelect) {
            // Every level is done: the ending first, then the list from the first level.
            game->currentLevelID = 1;
            game->DestroyLevel();
            Settings::SetCurrentLevel(1);
            if (ui && ui->endingPopup)
                ui->endingPopup->OnOpen();
            else if (ui && ui->listLevel)
                ui->listLevel->OnOpen(true, false);
            // Returning here skips the advertisement and the gameplay screen, which belong to a
            // following level.
            return;
        }
        // Asked before the next level loads, so it counts against this win's transition.
        ShowInterstitialPastLevelThree();
        game->NextLevel();
        if (ui && ui->gamePlay) ui->gamePlay->OnOpen();
    });
}

void WinPopup::OnClickReplayLevel() {
    if (CoinsFlying()) return;
    // Same order as NextLevel: close, ask for the advertisement, then change the level and open
    // the gameplay screen.
    Fade(this, [](WinPopup& self) {
        self.OnClose();
        ShowInterstitialPastLevelThree();
        if (GameController* game = Game()) game->RePlayOnWin();
        if (UIController* ui = Ui(); ui && ui->gamePlay) ui->gamePlay->OnOpen();
    });
}

void WinPopup::OnClickHome() {
    if (CoinsFlying()) return;
    Fade(this, [](WinPopup& self) {
        if (GameController* game = Game()) game->DestroyLevel();
        ShowInterstitialPastLevelThree();
        self.OnClose();
        if (UIController* ui = Ui(); ui && ui->listLevel) ui->listLevel->OnOpen(false, false);
        PlayMenuMusic();
    });
}

void WinPopup::OnClickBtnLvBonus() {
    if (CoinsFlying()) return;
    Fade(this, [](WinPopup& self) {
        self.OnClose();
        if (UIController* ui = Ui(); ui && ui->gameModePopup) ui->gameModePopup->OnOpen();
        PlayMenuMusic();
        if (GameController* game = Game()) game->DestroyLevel();
    });
}

// The win screen is not closed here. A visit by hand also restarts the coin count, which puts off
// the next visit earned by coins.
void WinPopup::OnClickBtnRoom() {
    Fade(this, [](WinPopup&) {
        if (UIController* ui = Ui(); ui && ui->roomPopup) ui->roomPopup->OnOpen();
        if (GameController* game = Game()) game->TotalCoinEarned = 0;
    });
}

void WinPopup::OnClickShareButton() {
    // Shown ahead of the delayed capture so it has time to be drawn into the picture. It stays on
    // until OnClose hides it.
    if (UIController* ui = Ui(); ui && ui->captureCanvas) ui->captureCanvas->SetActive(true);
    TaskUtil::Delay(
        this,
        [] {
            // A desktop has no share sheet: the player is told where the picture went.
            if (GameController* game = Game())
                game->CapturePose2WhenWin([](const std::string& path) {
                    if (UIController* ui = Ui()) ui->ShowToast("Picture saved to " + path);
                });
        },
        0.05f);
}

ENGINE_REGISTER_COMPONENT(WinPopup)

}  // namespace game
