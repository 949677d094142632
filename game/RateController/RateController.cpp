#include "game/RateController/RateController.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/AdsManager/AdsManager.h"
#include "game/GameController/GameController.h"
#include "game/GameController/TaskUtil.h"

namespace game {

bool RateController::HasRate() {
    return engine::PreferenceStore::Current().GetInt(HasRateKey, 0) == 1;
}

void RateController::SetHasRate(bool value) {
    engine::PreferenceStore::Current().SetInt(HasRateKey, value ? 1 : 0);
}

int RateController::RateLevel() {
    return engine::PreferenceStore::Current().GetInt(RateLevelKey, 0);
}

void RateController::SetRateLevel(int value) {
    engine::PreferenceStore::Current().SetInt(RateLevelKey, value);
}

void RateController::Awake() {
    instance = this;
}

namespace {

bool AdInTransition() {
    AdsManager* ads = AdsManager::Instance();
    return ads && ads->FullScreenAdInTransition();
}

}  // namespace

// A win that came with an advertisement leaves the question to the next win, which asks for the same
// level's rating; the level counts as asked once the popup is up.
void RateController::CheckRateStatus() {
    GameController* game = GameController::instance.get();
    if (!game || HasRate()) return;
    int due = 0;
    for (int level : kRateLevels)
        if (game->currentLevelID >= level) due = level;
    if (due == 0 || RateLevel() >= due || AdInTransition()) return;
    engine::Ref<RatePopup> popup = ratePopup;
    TaskUtil::Delay(
        this,
        [popup, due] {
            if (!popup || AdInTransition()) return;
            popup->OnOpen();
            SetRateLevel(due);
        },
        kShowDelay);
}

void RateController::ShowRatePopup() {
    // The task holds its own copy of the reference and tests it when the delay ends.
    engine::Ref<RatePopup> popup = ratePopup;
    TaskUtil::Delay(
        this,
        [popup] {
            if (popup) popup->OnOpen();
        },
        kShowDelay);
}

ENGINE_REGISTER_COMPONENT(RateController)

}  // namespace game
