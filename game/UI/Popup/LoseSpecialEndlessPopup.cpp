/*
 * Shows the result of a lost endless fight and leads out of it by one of two ways. Opening
 * switches the sound, fills both kill labels and then shows the container. Replay does its work in
 * callbacks handed to GoToFight, while home tears the fight down at once and opens the mode
 * screen.
 */
#include "game/UI/Popup/LoseSpecialEndlessPopup.h"

#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/FightResults.h"
#include "game/UI/Popup/GameModePopup.h"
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

}  // namespace

void LoseSpecialEndlessPopup::OnOpen() {
    gameObject()->SetActive(true);
    if (SoundManager* sound = SoundManager::instance.get()) {
        sound->StopMusicSound();
        sound->PlayLoseSpecial();
    }
    if (BestKill) BestKill->SetText("BESTKILL: " + std::to_string(SectionSettings::BestKills()));
    GameController* game = Game();
    // Counted as each bot fell: the bot still out when the player fell has not been beaten.
    const int kills = game && game->CurrentLevelBonus ? game->CurrentLevelBonus->kills : 0;
    // Without a game controller or a current bonus level the label reads "0 KILL" rather than
    // keeping the text of an earlier run.
    if (KillCurrentTx) KillCurrentTx->SetText(std::to_string(kills) + " KILL");
    PopupOpening::PopButtons(listButton);
    ShowFightResult(container.get());
}

void LoseSpecialEndlessPopup::OnClose() {
    PopupOpening::Close(gameObject(), container.get(), listButton);
}

void LoseSpecialEndlessPopup::OnClickReplayLevel() {
    engine::Ref<LoseSpecialEndlessPopup> self = this;
    // Closing tests the captured reference because the popup may be gone when the callback runs;
    // loading the fight does not depend on the popup.
    GoToFight(
        [self] {
            if (self) self->OnClose();
        },
        [] {
            if (GameController* game = Game()) game->LoadEndLess();
        });
}

// The mode is NORMAL again and the endless fight destroyed before the mode screen opens. Each step
// checks its own target, so a missing screen does not keep the fight from being destroyed.
void LoseSpecialEndlessPopup::OnClickHome() {
    OnClose();
    UIController* ui = Ui();
    if (ui && ui->gameSpecial) ui->gameSpecial->OnClose();
    if (ui) ui->game_Mode = UIController::GAME_MODE::NORMAL;
    if (GameController* game = Game()) game->DestroyEndLess();
    if (ui && ui->gameModePopup) ui->gameModePopup->OnOpen();
}

ENGINE_REGISTER_COMPONENT(LoseSpecialEndlessPopup)

}  // namespace game
