/*
 * Offers the rating popup at chosen levels and keeps its progress in two stored integers that
 * default to 0. CheckRateStatus tests both, schedules the popup, then records the level, so a
 * second call at that level does nothing.
 */
#include "game/RateController/RateController.h"

#include "engine/prefs/PreferenceStore.h"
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

void RateController::CheckRateStatus() {
    GameController* game = GameController::instance.get();
    if (!game) return;
    const int level = game->currentLevelID;
    // With 7 stored, level 7 fails the middle test while 13 passes it; going back to an earlier
    // level brings no new offer.
    if ((level == 7 || level == 13 || level == 19) && RateLevel() < level && !HasRate()) {
        ShowRatePopup();
        SetRateLevel(level);
    }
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
