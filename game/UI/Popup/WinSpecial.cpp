/*
 * Shows the result of a won bonus fight and moves on to the next one. OnOpen fills in the progress
 * slider and faces, then starts the title, the framing of the fight and the advertisements. Both
 * next buttons pay coins and go through NextLevel, which closes this screen under the fade before
 * it asks for the next fight. Places within the block of five derive from currentLevelBonusID,
 * counted from 1, with the stored setting used when there is no GameController.
 */
#include "game/UI/Popup/WinSpecial.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/AdsManager/AdsManager.h"
#include "game/GameController/GameController.h"
#include "game/GameController/TaskUtil.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/Services/Bridge.h"
#include "game/Services/CrossAdsEvent.h"
#include "game/Shop/ShopGameSpecial.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/FightResults.h"
#include "game/UI/Popup/PopupOpening.h"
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

// False also when no bonus level is loaded. NextLevel asks after OpenNextBonusFight, so the answer
// is about the level current by then, not the one just won.
bool BossFight() {
    GameController* game = Game();
    return game && game->CurrentLevelBonus && game->CurrentLevelBonus->isLevelBossBonus;
}

}  // namespace

void WinSpecial::Awake() {
    if (nativeAd) AdsManager::RouteNativeAdRevenue(*nativeAd);
}

void WinSpecial::OnOpen() {
    // Slider and faces are set before the object becomes active, so the values of an earlier fight
    // are not seen.
    UpdateBarlv();
    UpdateUI();
    gameObject()->SetActive(true);
    if (SoundManager* sound = SoundManager::instance.get()) {
        sound->StopMusicSound();
        sound->PlayWin();
    }
    PopupOpening::PopButtons(listButton);
    if (buttonNext) {
        buttonNext->SetEnabled(false);
        engine::Ref<engine::Button> next = buttonNext;
        // The button stays off for the first second. The task captures it as a Ref and tests it,
        // since it runs after this method has returned.
        TaskUtil::Delay(
            this,
            [next] {
                if (next) next->SetEnabled(true);
            },
            1);
    }
    const int titles = std::min(5, static_cast<int>(tittleRandoms.size()));
    if (tittleText && titles > 0)
        tittleText->SetText(tittleRandoms[static_cast<size_t>(engine::Random::Range(0, titles))]);
    ShowFightResult(container.get());
    ShowLevelInFrame();
    TaskUtil::Delay(
        this,
        [] {
            if (UIController* ui = Ui(); ui && ui->crossAdsWinPopup) ui->crossAdsWinPopup->ShowCrossAds();
        },
        0.25f);
    if (nativeAd) nativeAd->Fetch();
}

void WinSpecial::ShowLevelInFrame() {
    if (!levelPlay || !rootShowLevel || levelPlay->transform()->childCount() == 0) return;
    engine::Transform* level = levelPlay->transform()->GetChild(0);
    engine::Tweens::Move(level, rootShowLevel->position(), 0.5f).SetTarget(level->gameObject());
    engine::Ref<WinSpecial> self = this;
    // Scale and move both take half a second, so the particles start when the fight has settled in
    // the frame.
    engine::Tweens::Scale(level, 0.75f, 0.5f).SetTarget(level->gameObject()).OnComplete([self] {
        if (!self) return;
        for (auto& fx : self->fxWin)
            if (fx) fx->gameObject()->SetActive(true);
    });
}

// The slider stands at the slot of the fight just won in its block of five (the boss is the fifth).
void WinSpecial::UpdateBarlv() {
    GameController* game = Game();
    const int n = game ? game->currentLevelBonusID : SectionSettings::CurrentLevelBonusID();
    // Shifting to zero before the remainder keeps the fifth slot at 5 instead of 0: fight 5 gives
    // 4 % 5 + 1 = 5, and fight 6 gives 5 % 5 + 1 = 1.
    if (slider) slider->SetValue(static_cast<float>((n - 1) % 5 + 1));
}

// Every face is set from what is won in the block, so none keeps a smile from an earlier block or misses
// one from an earlier session.
void WinSpecial::UpdateUI() {
    GameController* game = Game();
    const int won = game ? game->currentLevelBonusID : SectionSettings::CurrentLevelBonusID();
    const int reached = SectionSettings::CurrentLevelBonusID();
    const bool all = SectionSettings::PassTotalLevelBonus();
    // Integer division finds the first fight of the block: for fight 7, 6 / 5 * 5 + 1 = 6, so the
    // faces stand for 6 to 9 and the boss for 10.
    const int first = (won - 1) / 5 * 5 + 1;
    // The faces as the screen was made, before any smile (the screen wakes only when first shown).
    if (plainFaces_.size() != faceImages.size()) {
        plainFaces_.clear();
        // A missing face still gets an entry, which keeps both lists on the same index. The copy
        // has to be taken before the loop below replaces the sprites.
        for (auto& face : faceImages) plainFaces_.push_back(face ? face->sprite() : engine::SpritePtr{});
    }
    for (size_t i = 0; i < faceImages.size() && i < plainFaces_.size(); ++i) {
        const int level = first + static_cast<int>(i);
        // The fight just won smiles even if the stored progress has not moved past it. With fight
        // 7 won and 7 stored, 6 and 7 smile while 8 and 9 stay plain.
        const bool smiles = all || level < reached || level == won;
        if (faceImages[i]) faceImages[i]->SetSprite(smiles ? smilingFace : plainFaces_[i]);
    }
    bool bossPassed = all;
    if (game)
        for (const LevelBonusBoss& record : game->listLevelBonusData)
            if (record.position == first + 4) bossPassed = bossPassed || record.isPass;
    if (faceImagesBoss) faceImagesBoss->SetSprite(bossPassed ? smilingFaceBoss : noSmilingFaceBoss);
}

void WinSpecial::OnClose() {
    // Switched off here so that the next win can start them afresh by activating them.
    for (auto& fx : fxWin)
        if (fx) fx->gameObject()->SetActive(false);
    UIController* ui = Ui();
    if (ui && ui->crossAdsWinPopup) ui->crossAdsWinPopup->HideCrossAds();
    if (ui && ui->captureCanvas) ui->captureCanvas->SetActive(false);
    PopupOpening::Close(gameObject(), container.get(), listButton);
}

void WinSpecial::OnClickNextLevel() {
    if (UIController* ui = Ui(); ui && ui->isFlyingCoin) return;
    // This starts the fade; the closing happens in its callback.
    NextLevel();
    if (GameController* game = Game()) game->OnCoinChanged(coinNextLevel, false);
}

void WinSpecial::OnClickRewardNextLevel() {
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    engine::Ref<WinSpecial> self = this;
    bridge->ShowRewardedAd([self] {
        // The reward is credited before the screen is tested, so it is paid even if the screen is
        // gone when the advertisement ends.
        if (GameController* game = Game()) game->OnCoinChanged(coinRewardNextLevel, false);
        if (self) self->NextLevel();
    });
}

void WinSpecial::NextLevel() {
    UIController* ui = Ui();
    if (!ui) return;
    engine::Ref<WinSpecial> self = this;
    ui->StartFadeScreen([self] {
        if (self) self->OnClose();
        // When no further fight opens, the advertisement is skipped as well.
        if (!OpenNextBonusFight()) return;
        GameController* game = Game();
        // The ID is read after the next fight was opened. A boss fight is not preceded by an
        // advertisement, nor is one with an ID of 3 or less.
        if (game && !BossFight() && game->currentLevelBonusID > 3)
            if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
    });
}

ENGINE_REGISTER_COMPONENT(WinSpecial)

}  // namespace game
