/*
 * Shows the lose animation and restarts the level by timer. OnOpen stops the music and schedules
 * OnClose, which does the restart, so closing this popup is never just hiding it.
 */
#include "game/UI/Popup/LosePopup.h"

#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/GameController/TaskUtil.h"
#include "game/Services/Bridge.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/UIController.h"

namespace game {

void LosePopup::OnOpen() {
    gameObject()->SetActive(true);
    if (SoundManager* sound = SoundManager::instance.get()) sound->StopMusicSound();
    if (animLose) animLose->SetAnimation(0, "animation", false);
    // The wait is restartDelay, whatever the animation's length.
    TaskUtil::Delay(
        this, [this] { OnClose(); }, restartDelay);
}

void LosePopup::OnClose() {
    GameController* game = GameController::instance.get();
    if (game) {
        game->RePlayOnLose();
        // Checked after the restart call; level 3 shows no interstitial, level 4 does.
        if (game->currentLevelID > 3)
            if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
    }
    // Opening the controls again also hides the coin counter and fetches a new native
    // advertisement.
    if (UIController* ui = UIController::instance.get(); ui && ui->gamePlay) ui->gamePlay->OnOpen();
    gameObject()->SetActive(false);
}

ENGINE_REGISTER_COMPONENT(LosePopup)

}  // namespace game
