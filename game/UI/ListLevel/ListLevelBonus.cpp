/*
 * Opens and closes the list of bonus levels; the base screen builds and scrolls the rows. Opening
 * puts the fight screen away, picks the level to bring into view and passes it to Show.
 */
#include "game/UI/ListLevel/ListLevelBonus.h"

#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/UI/Popup/GameModePopup.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/SectionSettings.h"

namespace game {

void ListLevelBonus::Awake() {
    instance = this;
}

int ListLevelBonus::TotalLevels() const {
    return SectionSettings::TotalLevelBonus();
}

void ListLevelBonus::OnOpen(bool scrollToFirst, bool firstOpen) {
    UIController* ui = UIController::instance.get();
    GameController* game = GameController::instance.get();
    if (ui) {
        if (ui->gameSpecial) ui->gameSpecial->OnClose();
        ui->ShowCoinCounter(false);
    }
    // The controller's current level is used unless this is a first open or there is no
    // controller; then the saved progress decides.
    const int level = firstOpen ? SectionSettings::CurrentLevelBonusID()
                      : game    ? game->currentLevelBonusID
                                : SectionSettings::CurrentLevelBonusID();
    // firstOpen wins over scrollToFirst: with both true, Show goes to the level's row. Level 8,
    // three to a row, is row (8 - 1) / 3 = 2, counted from 0.
    Show(scrollToFirst && !firstOpen, level);
}

void ListLevelBonus::OnClose(bool) {
    if (container) container->SetActive(false);
    if (UIController* ui = UIController::instance.get()) ui->ShowCoinCounter(true);
}

void ListLevelBonus::OnClickBackToHome() {
    LeaveWithFade([](UIController& ui) {
        if (ui.gameModePopup) ui.gameModePopup->OnOpen();
    });
}

ENGINE_REGISTER_COMPONENT(ListLevelBonus)

}  // namespace game
