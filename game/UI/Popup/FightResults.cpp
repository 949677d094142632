/*
 * Shared steps for showing a fight's result and moving on to another fight. GoToFight works behind
 * the fade, while OpenNextBonusFight acts at once and starts no fade of its own.
 */
#include "game/UI/Popup/FightResults.h"

#include "game/GameController/GameController.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/Shop/ShopGameSpecial.h"
#include "game/UI/Popup/GameModePopup.h"
#include "game/UI/Popup/PopupOpening.h"
#include "game/UI/Popup/UIController.h"

namespace game {

void ShowFightResult(engine::CanvasGroup* container) {
    PopupOpening::FadeIn(container);
    UIController* ui = UIController::instance.get();
    if (ui && ui->shopGameSpecialPopup && ui->shopGameSpecialPopup->IsOpen())
        ui->shopGameSpecialPopup->OnClose();
}

void GoToFight(std::function<void()> close, std::function<void()> load) {
    UIController* ui = UIController::instance.get();
    if (!ui) return;
    // The functions are moved into the lambda, which outlives the parameters. Either may be empty,
    // hence the tests: calling an empty std::function throws.
    ui->StartFadeScreen([close = std::move(close), load = std::move(load)] {
        if (close) close();
        if (load) load();
        UIController* ui = UIController::instance.get();
        if (ui && ui->gameSpecial) ui->gameSpecial->OnOpen();
    });
}

bool OpenNextBonusFight() {
    UIController* ui = UIController::instance.get();
    GameController* game = GameController::instance.get();
    if (!ui || !game) return false;
    if (game->NextBonusFight()) {
        if (ui->gameSpecial) ui->gameSpecial->OnOpen();
        return true;
    }
    // No further fight: the fight screen closes and the level is destroyed before the mode screen
    // opens. False is also returned above, with nothing changed, when a controller is missing.
    if (ui->gameSpecial) ui->gameSpecial->OnClose();
    game->DestroyLevelBonus();
    if (ui->gameModePopup) ui->gameModePopup->OnOpen();
    return false;
}

}  // namespace game
