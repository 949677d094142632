/*
 * Starts the canvas on the right screen and provides the transitions the other screens share.
 * Awake publishes the instance and prepares the shops; Start then picks the first level, the level
 * list or the home music. Screen changes run their callback under an opaque cover, while the popup
 * panel fades as a sequence that can be interrupted. A coin flight credits the coins, raises the
 * counter, waits for the icons and lowers it again, with a raise count letting several users hold
 * the counter up at once.
 */
#include "game/UI/Popup/UIController.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/AdsManager/AdsManager.h"
#include "game/GameController/GameController.h"
#include "game/GameController/TaskUtil.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/Services/Bridge.h"
#include "game/Services/CrossAdsEvent.h"
#include "game/Shop/ShopGameSpecial.h"
#include "game/Shop/ShopPopup.h"
#include "game/Shop/ShopUnlockItem.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/DailyBonus/DailyReward.h"
#include "game/UI/Gacha/GachaPopup.h"
#include "game/UI/ListLevel/ListLevelBonus.h"
#include "game/UI/ListLevel/ListLevelNew.h"
#include "game/UI/Popup/ComingSoon.h"
#include "game/UI/Popup/EndingPopup.h"
#include "game/UI/Popup/GameModePopup.h"
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/Home.h"
#include "game/UI/Popup/LoadingPopup.h"
#include "game/UI/Popup/LoseSpecialEndlessPopup.h"
#include "game/UI/Popup/LoseSpecialPopup.h"
#include "game/UI/Popup/ShopCoinPopup.h"
#include "game/UI/Popup/Toast.h"
#include "game/UI/Popup/WinPopup.h"
#include "game/UI/Popup/WinSpecial.h"
#include "game/UI/Room/RoomPopup.h"
#include "game/Utils/FlyViewManager.h"
#include "game/Utils/SectionSettings.h"

namespace game {
namespace {

constexpr int kFlyViewMaxCoins = 25;

// Starts from the alpha the image has when the tween begins, so the same helper serves both
// covering and lifting.
engine::Tween FadeAlpha(engine::UiImage* image, float to, engine::Ease ease) {
    return engine::Tweens::To([image] { return image->alpha(); }, [image](float a) { image->SetAlpha(a); },
                              to, UIController::kFadeDuration)
        .SetEase(ease)
        .SetTarget(image);
}

}  // namespace

void UIController::Awake() {
    // The first controller to wake keeps the instance; a later one does not replace it.
    if (!instance) instance = this;
    if (shopPopup) shopPopup->InitData();
    if (shopGameSpecialPopup) shopGameSpecialPopup->InitDataSpecial();
    engine::Application::SetTargetFrameRate(60);
    engine::Input::SetMultiTouchEnabled(false);
}

// Runs after the game controller's first frame (it comes first in the scene), so currentLevelID is the
// stored level and the loading screen has been started or not.
void UIController::Start() {
    GameController* game = GameController::instance.get();
    const int level = game ? game->currentLevelID : SectionSettings::CurrentLevel();
    const int last = SectionSettings::TotalLevel();
    // A first open goes straight into the stored level and clears the flag. If the stored level is
    // already the last one, the level list opens instead and the flag is left as it was. Otherwise
    // home stays as it is and only its music starts.
    if (SectionSettings::FirstOpen() && level != last) {
        SectionSettings::SetFirstOpen(false);
        if (home) home->OnClose();
        if (LoadingPopup) LoadingPopup->OnClose();
        if (game) game->LoadLevel(SectionSettings::CurrentLevel());
        if (gamePlay) gamePlay->OnOpen();
    } else if (level == last) {
        if (home) home->OnClose();
        if (listLevel) listLevel->OnOpen(false, false);
    } else if (SoundManager* sound = SoundManager::instance.get()) {
        sound->PlayBackgroundSound(sound->listMusicMainMenu);
    }
    if (coinText) coinText->SetText(std::to_string(SectionSettings::NumberOfCoin()));
}

void UIController::Update() {
    if (AdsManager* ads = AdsManager::Instance(); ads && ads->TakeRewardMissed())
        ShowToast("Watch to the end to get the reward");
}

void UIController::ShowToast(const std::string& line) {
    if (toast) toast->Show(line);
}

void UIController::StartFadeScreen(std::function<void()> callback) {
    if (!fadeScreen) {
        // A scene without the cover still changes screens, at once.
        if (callback) callback();
        return;
    }
    fadeScreen->gameObject()->SetActive(true);
    engine::Ref<UIController> self = this;
    // The lift is started before the callback, but in the same call, so the callback still changes
    // screens behind a full cover.
    FadeAlpha(fadeScreen.get(), 1, engine::Ease::InBack).OnComplete([self, callback = std::move(callback)] {
        if (self) self->EndFadeScreen();
        if (callback) callback();
    });
}

void UIController::EndFadeScreen() {
    if (!fadeScreen) return;
    // The completion holds the cover itself, not the controller, and switches it off once the lift
    // ends.
    engine::Ref<engine::UiImage> cover = fadeScreen;
    FadeAlpha(cover.get(), 0, engine::Ease::OutBack).OnComplete([cover] {
        if (cover) cover->gameObject()->SetActive(false);
    });
}

void UIController::FadeInPanel() {
    if (!panelPopup) return;
    panelPopup->gameObject()->SetActive(true);
    // Both directions share one handle, and the running fade is stopped first; otherwise two
    // sequences would write the panel's alpha in the same frames.
    StopSequence(panelFade_);
    panelFade_ = StartSequence(FadeIn(panelPopup.get()));
}

void UIController::FadeOutPanel() {
    if (!panelPopup) return;
    StopSequence(panelFade_);
    panelFade_ = StartSequence(FadeOut(panelPopup.get()));
}

engine::Sequence UIController::FadeIn(engine::UiImage* panel) {
    engine::Ref<engine::UiImage> image = panel;
    for (float elapsed = 0; elapsed < kPanelDuration; elapsed += engine::Time::deltaTime()) {
        if (!image) co_return;
        image->SetAlpha(kPanelAlpha * std::clamp(elapsed / kPanelDuration, 0.f, 1.f));
        co_await engine::NextFrame{};
    }
    // The loop ends as soon as the elapsed time reaches 0.25 s, without having written the full
    // value, so the exact 190/255 is set here.
    if (image) image->SetAlpha(kPanelAlpha);
}

engine::Sequence UIController::FadeOut(engine::UiImage* panel) {
    engine::Ref<engine::UiImage> image = panel;
    // Fading out begins at the current alpha, so a fade-in stopped halfway, at about 0.37, sinks
    // from there without a jump. The panel must not be null here; FadeOutPanel checks it.
    const float start = image->alpha();
    for (float t = 0; t < 1;) {
        // Clamping to 1 makes the last step write exactly 0 before the panel is switched off.
        t = std::min(1.f, t + engine::Time::deltaTime() / kPanelDuration);
        if (!image) co_return;
        image->SetAlpha(start * (1 - t));
        co_await engine::NextFrame{};
    }
    if (image) image->gameObject()->SetActive(false);
}

void UIController::StartFlyViewCoin(engine::Vec3 startPosition, int coinEarned,
                                    std::function<void()> onCompleteFly) {
    isFlyingCoin = true;
    if (flyViewManager) {
        flyViewManager->storeObjParent = coinsGroup ? coinsGroup->transform() : nullptr;
        flyViewManager->storeSth = coinText;
        flyViewManager->targetTrans = coinImage ? coinImage->transform() : nullptr;
        flyViewManager->flyObjParent = flyViewManager->transform();
    }
    // The credit comes before the flight, so the coins do not depend on the icons landing; the
    // text follows in the landing callback.
    if (GameController* game = GameController::instance.get()) game->OnCoinChanged(coinEarned, true);
    RaiseCoinCounter();
    engine::Ref<UIController> self = this;
    auto landed = [self, onCompleteFly = std::move(onCompleteFly)] {
        if (!self) return;
        if (GameController* game = GameController::instance.get()) game->OnUpdateCoinText();
        // The new total stays in view for half a second. The caller's callback runs last, when the
        // flag is clear and this flight's raise is given back, so it may start another flight.
        TaskUtil::Delay(
            self.get(),
            [self, onCompleteFly] {
                self->isFlyingCoin = false;
                self->LowerCoinCounter();
                if (onCompleteFly) onCompleteFly();
            },
            0.5f);
    };
    // Only the number of icons is capped: 50 coins fly as 25 icons and 10 coins as 10, with the
    // full amount already credited. Without a fly view the landing runs at once.
    if (flyViewManager)
        flyViewManager->Collect(std::min(coinEarned, kFlyViewMaxCoins), startPosition, std::move(landed));
    else
        landed();
}

void UIController::RaiseCoinCounter() {
    // Only the first raise saves the counter's state and place; later ones just count. Without a
    // counter group the count stays 0, so the matching lowering does nothing either.
    if (!coinsGroup || raises_++ > 0) return;
    engine::Transform* counter = coinsGroup->transform();
    counterWasActive_ = coinsGroup->activeSelf();
    counterSibling_ = counter->GetSiblingIndex();
    coinsGroup->SetActive(true);
    // Sibling order only compares children of one parent, so under different parents the counter
    // is shown but not moved.
    if (!flyViewManager || flyViewManager->transform()->parent() != counter->parent()) return;
    const int fly = flyViewManager->transform()->GetSiblingIndex();
    // Taking the counter out shifts the later siblings down by one. With the counter at 2 and the
    // fly view at 7 the target is 6; with the counter at 9 it is 7, which pushes the fly view to
    // 8. Either way the counter ends directly below the icons.
    counter->SetSiblingIndex(counterSibling_ < fly ? fly - 1 : fly);
}

void UIController::LowerCoinCounter() {
    // A lowering without a raise is ignored. After two raises the first lowering leaves the count
    // at 1 and the counter up; the second restores it.
    if (raises_ == 0 || --raises_ > 0 || !coinsGroup) return;
    coinsGroup->transform()->SetSiblingIndex(counterSibling_);
    coinsGroup->SetActive(counterWasActive_);
}

void UIController::ShowCoinCounter(bool shown) {
    if (raises_ > 0)
        counterWasActive_ = shown;
    else if (coinsGroup)
        coinsGroup->SetActive(shown);
}

void UIController::OnClickCoin() {
    if (isFlyingCoin) return;
    if (shopCoinPopup) shopCoinPopup->OnOpen();
}

void UIController::OnClickPrivacy() {
    if (Bridge* bridge = Bridge::Instance()) bridge->PrivacyPolicy();
}

ENGINE_REGISTER_COMPONENT(UIController)

}  // namespace game
