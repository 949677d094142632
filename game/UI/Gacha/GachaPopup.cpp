/*
 * Runs a case from the rewarded advertisement to the reward. OnClickGacha sets the wheel's
 * callbacks and spins; when the strip stops, the piece is highlighted for a moment and
 * OnGachaComlete opens the coin or item result. A result button or the close button then gives the
 * reward through PayCoins or GiveItem. Two flags guard this: owed_ tells the close button there is
 * something to collect, and paid_ keeps the result buttons silent. They are separate because a
 * result is owed before its buttons answer.
 */
#include "game/UI/Gacha/GachaPopup.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/GameController/TaskUtil.h"
#include "game/Services/Bridge.h"
#include "game/Shop/ShopGameSpecial.h"
#include "game/Shop/ShopPopup.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Gacha/GachaController.h"
#include "game/UI/Popup/Home.h"
#include "game/UI/Popup/UIController.h"

namespace game {
namespace {

engine::SceneObject* HomeNativeAd() {
    // Null unless the home screen is active in the hierarchy and has an advertisement object; the
    // local SetActive ignores null, so callers need no test of their own.
    UIController* ui = UIController::instance.get();
    if (!ui || !ui->home || !ui->home->gameObject()->activeInHierarchy() || !ui->home->nativeAd)
        return nullptr;
    return ui->home->nativeAd->gameObject();
}

void SetActive(engine::SceneObject* object, bool on) {
    if (object) object->SetActive(on);
}

// Takes a pointer to the clip's member, so callers can name a clip without first checking that the
// sound manager exists.
void Play(engine::AudioClipPtr SoundManager::*clip) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayAudioClip(sound->*clip);
}

void ScaleTo(engine::SceneObject* object, float scale, float duration) {
    if (object) engine::Tweens::Scale(object->transform(), scale, duration).SetEase(engine::Ease::OutExpo);
}

}  // namespace

void GachaPopup::Start() {
    ShowOdds();
}

// Covers both the prize list and the strip itself. It has to run again whenever ownership may have
// changed, because one owned item alters the odds of all the others.
void GachaPopup::ShowOdds() {
    if (!gachaController) return;
    if (prizeList) gachaController->ShowOdds(prizeList.get());
    if (gachaController->content) gachaController->ShowOdds(gachaController->content->transform());
}

void GachaPopup::OnOpen() {
    // Starts at zero so that the delayed tween below has something to grow from.
    if (BtnClose) BtnClose->transform()->SetLocalScale({0, 0, 0});
    gameObject()->SetActive(true);
    // While the strip is moving its panel must stay up, so the start panel is restored only when
    // no spin is running.
    if (!gachaController || !gachaController->IsScrolling) ShowStart();
    ShowOdds();
    if (BtnClose) {
        engine::Tweens::Scale(BtnClose->transform(), 1, 0.25f).SetDelay(0.25f).SetEase(engine::Ease::OutExpo);
    }
    SetActive(HomeNativeAd(), false);
}

void GachaPopup::ShowStart() {
    SetActive(panelCaseSimulor.get(), false);
    for (engine::SceneObject* result : {resultCoin.get(), resultItem.get()}) {
        if (!result) continue;
        result->transform()->SetLocalScale({0, 0, 0});
        result->SetActive(false);
    }
    SetActive(panelStart.get(), true);
    SetActive(BtnClose.get(), true);
    paid_ = true;
}

void GachaPopup::OnClickClose() {
    // What the wheel gave is the player's: closing on a result collects it as its own button would.
    if (owed_ && rewardGacha) {
        if (rewardGacha->rewardType == RewardGacha::RewardType::Coin) {
            Play(&SoundManager::Buycoins);
            PayCoins(rewardGacha->amount);
        } else {
            GiveItem();
        }
    }
    OnClose();
}

void GachaPopup::OnClose() {
    // The screen can close before the coin flight ends, so the counter is lowered here as well;
    // the flight's own call does nothing if the counter is already down.
    RestoreCoinCounter();
    SetActive(HomeNativeAd(), true);
    gameObject()->SetActive(false);
    if (SoundManager* sound = SoundManager::instance.get())
        sound->PlayBackgroundSound(sound->listMusicMainMenu);
}

void GachaPopup::OnClickGacha() {
    Bridge* bridge = Bridge::Instance();
    // Checked before the advertisement, so none is requested when the wheel is absent or already
    // spinning.
    if (!bridge || !gachaController || gachaController->IsScrolling) return;
    engine::Ref<GachaPopup> self = this;
    bridge->ShowRewardedAd([self] {
        // The popup or its wheel may be gone by the time the advertisement's callback arrives.
        if (!self || !self->gachaController) return;
        GachaController* wheel = self->gachaController.get();
        // Both callbacks must be set before Gacha, which calls the start one immediately.
        wheel->OnGachaStart([self] {
            Play(&SoundManager::gachaSpin);
            // Closing mid-spin would lose the watched advertisement's spin: the way out waits for the result.
            SetActive(self->BtnClose.get(), false);
            SetActive(self->panelStart.get(), false);
            SetActive(self->panelCaseSimulor.get(), true);
        });
        wheel->OnGachaEnd([self](const CasePiece& piece) {
            if (!self) return;
            Play(&SoundManager::gachaEndSpin);
            if (piece.rewardGacha) SetActive(piece.rewardGacha->ImageChoice.get(), true);
            TaskUtil::Delay(
                self.get(), [self, piece] { self->OnGachaComlete(piece); }, kHighlightTime);
        });
        wheel->Gacha();
    });
}

void GachaPopup::OnGachaComlete(const CasePiece& piece) {
    SetActive(panelCaseSimulor.get(), false);
    SetActive(BtnClose.get(), true);
    rewardGacha = piece.rewardGacha;
    // A piece without a reward has nothing to show or owe, so the start panel comes back.
    if (!rewardGacha) return ShowStart();
    // Set before the panel grows in, so closing during that half second still collects the reward
    // although the result buttons do not answer yet.
    owed_ = true;
    SetActive(rewardGacha->ImageChoice.get(), false);
    if (resultImageItem) resultImageItem->SetSprite(rewardGacha->spriteReward);
    // Both result panels' contents are filled whatever the type; only the matching panel is shown
    // below.
    if (resultTextCoins) resultTextCoins->SetText(std::to_string(rewardGacha->amount));
    const bool coins = rewardGacha->rewardType == RewardGacha::RewardType::Coin;
    SetActive(resultCoin.get(), coins);
    SetActive(resultItem.get(), !coins);
    currentResultContainer = coins ? resultCoin : resultItem;
    if (!currentResultContainer) return;
    engine::Ref<GachaPopup> self = this;
    engine::Tweens::Scale(currentResultContainer->transform(), 1, 0.5f)
        .SetEase(engine::Ease::OutExpo)
        .OnComplete([self, coins] {
            if (!self) return;
            self->paid_ = false;  // the buttons answer once the panel is up
            if (coins && self->resultImageCoins) {
                self->transformcoin =
                    self->resultImageCoins->transform()->position() + engine::Vec3{0, 0.25f, 0};
                self->RaiseCoinCounter();
            }
            // The strip's panel is hidden by now, so the jump back to the start is not seen.
            if (self->gachaController) self->gachaController->Reset();
        });
}

void GachaPopup::OnClickGetCoin() {
    UIController* ui = UIController::instance.get();
    if ((ui && ui->isFlyingCoin) || paid_ || !rewardGacha) return;
    ScaleTo(BtnCloseCoin.get(), 0, 0.25f);
    Play(&SoundManager::Buycoins);
    PayCoins(rewardGacha->amount);
}

void GachaPopup::OnClickGetX2Coin() {
    if (paid_ || !rewardGacha) return;
    ScaleTo(BtnCloseCoin.get(), 0, 0.25f);
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    engine::Ref<GachaPopup> self = this;
    bridge->ShowRewardedAd([self] {
        UIController* ui = UIController::instance.get();
        // Tested again because the reward may have been collected while the advertisement ran.
        // Here an amount of 50 pays 100.
        if (!self || self->paid_ || !self->rewardGacha || (ui && ui->isFlyingCoin)) return;
        Play(&SoundManager::Buycoins);
        self->PayCoins(2 * self->rewardGacha->amount);
    });
}

void GachaPopup::PayCoins(int amount) {
    // Both flags change before the flight starts, so neither another click on a result button nor
    // the close button can pay the same result again.
    paid_ = true;
    owed_ = false;
    // Closing may collect before the panel has grown in and noted where the coins start.
    if (resultImageCoins)
        transformcoin = resultImageCoins->transform()->position() + engine::Vec3{0, 0.25f, 0};
    engine::Ref<GachaPopup> self = this;
    // Passed to the coin flight as its callback: the counter goes back down first, then the result
    // panel closes.
    auto done = [self] {
        if (!self) return;
        self->RestoreCoinCounter();
        self->OnClosePanelResult();
    };
    if (UIController* ui = UIController::instance.get())
        ui->StartFlyViewCoin(transformcoin, amount, done);
    else
        done();
}

void GachaPopup::OnClickUseNewSkin() {
    if (paid_ || !rewardGacha) return;
    ScaleTo(BtnCloseItem.get(), 0, 0.25f);
    GiveItem();
    OnClosePanelResult();
}

// Callers must have checked rewardGacha, which is used here without a test. Hats and lines go
// through the shop, weapons through the special game's popup.
void GachaPopup::GiveItem() {
    paid_ = true;
    owed_ = false;
    Play(&SoundManager::ChoseItemOnShop);
    if (ShopPopup* shop = ShopPopup::Current()) {
        if (rewardGacha->rewardType == RewardGacha::RewardType::Hat)
            shop->ChangeHat(rewardGacha->_shopHatItem.Type);
        else if (rewardGacha->rewardType == RewardGacha::RewardType::Line)
            shop->ChangeLine(rewardGacha->_shopLineItem.Type);
    }
    if (rewardGacha->rewardType == RewardGacha::RewardType::Weapon)
        if (UIController* ui = UIController::instance.get(); ui && ui->shopGameSpecialPopup)
            ui->shopGameSpecialPopup->ChangeWeapon(rewardGacha->_shopWeaponItem.Type);
    // The new item changes the weights, so the odds on show are written again.
    ShowOdds();
}

void GachaPopup::OnClickClosePanelResult() {
    OnClosePanelResult();
}

void GachaPopup::OnClosePanelResult() {
    engine::Ref<GachaPopup> self = this;
    TaskUtil::Delay(
        this,
        [self] {
            if (!self) return;
            if (self->currentResultContainer) {
                // Back to zero scale, so the next result grows in from nothing. The two buttons
                // are scaled up again because the click that gave the reward shrank one of them.
                self->currentResultContainer->transform()->SetLocalScale({0, 0, 0});
                self->currentResultContainer->SetActive(false);
            }
            ScaleTo(self->BtnCloseItem.get(), 1, 0.25f);
            ScaleTo(self->BtnCloseCoin.get(), 1, 0.25f);
            SetActive(self->panelStart.get(), true);
            self->paid_ = true;
        },
        0.125f);
}

void GachaPopup::RaiseCoinCounter() {
    UIController* ui = UIController::instance.get();
    // counterRaised_ pairs each raise with one lowering, however many paths call these two
    // methods.
    if (!ui || counterRaised_) return;
    ui->RaiseCoinCounter();
    counterRaised_ = true;
}

void GachaPopup::RestoreCoinCounter() {
    UIController* ui = UIController::instance.get();
    if (!ui || !counterRaised_) return;
    ui->LowerCoinCounter();
    counterRaised_ = false;
}

ENGINE_REGISTER_COMPONENT(GachaPopup)

}  // namespace game
