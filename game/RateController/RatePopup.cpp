/*
 * Runs the popup from opening, through star taps, to the store page or a plain close. OnOpen and
 * OnClose mirror each other: they switch the object, the shared panel fade and the win screen's
 * native ad in opposite directions, so hiding the popup without OnClose would leave that ad off.
 * The index set by OnStarClick decides what OnRateButtonClick does.
 */
#include "game/RateController/RatePopup.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/RateController/RateController.h"
#include "game/Services/Bridge.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/UIController.h"
#include "game/UI/Popup/WinPopup.h"

namespace game {
namespace {

// The win screen's native ad would show through the popup.
void ShowWinNativeAd(bool show) {
    UIController* ui = UIController::instance.get();
    if (ui && ui->winPopup && ui->winPopup->nativeAd) ui->winPopup->nativeAd->gameObject()->SetActive(show);
}

}  // namespace

void RatePopup::OnOpen() {
    gameObject()->SetActive(true);
    if (container) {
        // Grows from the zero scale that OnClose leaves behind.
        engine::Tweens::Scale(container->transform(), {1, 1, 1}, kPopDuration).SetEase(engine::Ease::OutBack);
    }
    if (UIController* ui = UIController::instance.get()) ui->FadeInPanel();
    for (const auto& star : _stars)
        if (star) star->UpdateUI(false);
    if (_btnRate) _btnRate->SetActive(false);
    ShowWinNativeAd(false);
}

void RatePopup::OnStarClick(Star* star) {
    auto it = std::find_if(_stars.begin(), _stars.end(), [star](const auto& s) { return s.get() == star; });
    if (it == _stars.end()) return;
    // A tap on the fourth star gives index 3: stars 0 to 3 light up, and 3 is enough to show the
    // button.
    _rateStarCount = static_cast<int>(it - _stars.begin());
    SoundManager* sound = SoundManager::instance.get();
    for (size_t i = 0; i < _stars.size(); ++i) {
        if (_stars[i]) _stars[i]->UpdateUI(static_cast<int>(i) <= _rateStarCount);
        if (sound) sound->PlayAudioClip(sound->starRating);
    }
    if (_rateStarCount < 3)
        OnClose();
    else if (_btnRate)
        _btnRate->SetActive(true);
}

void RatePopup::OnRateButtonClick() {
    if (_rateStarCount > 2) {
        // Stored before the page is requested, so it counts even when there is no bridge.
        RateController::SetHasRate(true);
        if (Bridge* bridge = Bridge::Instance()) bridge->OpenRate();
    }
    OnClose();
}

void RatePopup::OnClose() {
    ShowWinNativeAd(true);
    if (UIController* ui = UIController::instance.get()) ui->FadeOutPanel();
    if (container) {
        // A pop-in still running would go on writing the scale and undo the zero set next.
        engine::Tweens::KillTarget(container->transform());
        container->transform()->SetLocalScale({0, 0, 0});
    }
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(RatePopup)

}  // namespace game
