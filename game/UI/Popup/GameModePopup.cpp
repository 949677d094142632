/*
 * Shows the choice of fight mode and starts the chosen one. Opening resets the game mode to
 * NORMAL; each start button closes the popup and goes through StartFight, which settles the mode,
 * loads the fight and opens the fight screen over it.
 */
#include "game/UI/Popup/GameModePopup.h"

#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/Home.h"
#include "game/UI/Popup/PopupOpening.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/SectionSettings.h"

namespace game {
namespace {

void StartFight(UIController::GAME_MODE mode) {
    UIController* ui = UIController::instance.get();
    GameController* game = GameController::instance.get();
    if (!ui || !game) return;
    // Once every bonus fight is won, the way on is the endless fight.
    if (mode == UIController::GAME_MODE::LEVEL && SectionSettings::PassTotalLevelBonus())
        mode = UIController::GAME_MODE::ENDLESS;
    // Tests the mode after the switch above, so a LEVEL request with all bonus fights won also
    // lands here. LoadEndLess runs while game_Mode still has its previous value; the bonus branch
    // sets LEVEL before loading.
    if (mode == UIController::GAME_MODE::ENDLESS) {
        game->LoadEndLess();
        ui->game_Mode = mode;
    } else {
        ui->game_Mode = mode;
        game->LoadBonusFight(game->currentLevelBonusID);
    }
    // Comes last, so that the fight is loaded before its screen opens.
    if (ui->gameSpecial) ui->gameSpecial->OnOpen();
}

}  // namespace

void GameModePopup::OnOpen() {
    gameObject()->SetActive(true);
    PopupOpening::FadeIn(container.get());
    if (BestKill) BestKill->SetText("BESTKILL: " + std::to_string(SectionSettings::BestKills()));
    if (SoundManager* sound = SoundManager::instance.get())
        sound->PlayBackgroundSound(sound->listMusicMainMenu);
    // Holds until StartFight or a bonus level cell sets another mode; going back to the home
    // screen leaves it at NORMAL.
    if (UIController* ui = UIController::instance.get()) ui->game_Mode = UIController::GAME_MODE::NORMAL;
}

void GameModePopup::OnClose() {
    PopupOpening::Close(gameObject(), container.get(), {});
}

void GameModePopup::OnClickBack() {
    OnClose();
    if (UIController* ui = UIController::instance.get(); ui && ui->home) ui->home->OnOpen();
}

void GameModePopup::OnClickEndless() {
    OnClose();
    StartFight(UIController::GAME_MODE::ENDLESS);
}

void GameModePopup::OnClickGameSpecialLv() {
    OnClose();
    StartFight(UIController::GAME_MODE::LEVEL);
}

ENGINE_REGISTER_COMPONENT(GameModePopup)

}  // namespace game
