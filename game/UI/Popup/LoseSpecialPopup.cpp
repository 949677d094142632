/*
 * Opening silences the music, plays the lose sound, pops the buttons and fades the container in,
 * while the skip button stays disabled for a second. Both ways out pass through the controller's
 * screen fade: under the full cover the popup closes, the game replays or advances, and the fight
 * screen opens again. Skipping has one step more, since the fade starts only from the rewarded
 * advertisement's callback.
 */
#include "game/UI/Popup/LoseSpecialPopup.h"

#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/GameController/TaskUtil.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/Services/Bridge.h"
#include "game/Shop/ShopGameSpecial.h"
#include "game/Sound/SoundManager.h"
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

void OpenFightScreen() {
    if (UIController* ui = Ui(); ui && ui->gameSpecial) ui->gameSpecial->OnOpen();
}

}  // namespace

void LoseSpecialPopup::OnOpen() {
    if (SoundManager* sound = SoundManager::instance.get()) {
        sound->StopMusicSound();
        sound->PlayLoseSpecial();
    }
    gameObject()->SetActive(true);
    PopupOpening::PopButtons(listButton);
    if (GameController* game = Game()) SectionSettings::SetCurrentLevelBonusID(game->currentLevelBonusID);
    if (buttonNext) {
        buttonNext->SetEnabled(false);
        // The delayed call holds its own reference and tests it, because the button can be gone
        // when the second is over.
        engine::Ref<engine::Button> next = buttonNext;
        TaskUtil::Delay(
            this,
            [next] {
                if (next) next->SetEnabled(true);
            },
            1);
    }
    PopupOpening::FadeIn(container.get());
    if (UIController* ui = Ui(); ui && ui->shopGameSpecialPopup && ui->shopGameSpecialPopup->IsOpen())
        ui->shopGameSpecialPopup->OnClose();
}

void LoseSpecialPopup::OnClose() {
    PopupOpening::Close(gameObject(), container.get(), listButton);
}

void LoseSpecialPopup::OnClickReplayLevel() {
    UIController* ui = Ui();
    if (!ui) return;
    engine::Ref<LoseSpecialPopup> self = this;
    // The callback runs once the cover is opaque, so closing, replaying and reopening are not seen
    // one by one. If the controller has no fadeScreen, the same steps run at once.
    ui->StartFadeScreen([self] {
        if (self) self->OnClose();
        if (GameController* game = Game()) game->RePlayOnLoseLvBonus();
        OpenFightScreen();
    });
}

void LoseSpecialPopup::NextLevel() {
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    engine::Ref<LoseSpecialPopup> self = this;
    bridge->ShowRewardedAd([self] {
        // Looked up afresh, since the callback can come long after the tap and the controller may
        // no longer exist.
        UIController* ui = Ui();
        if (!ui) return;
        ui->StartFadeScreen([self] {
            if (self) self->OnClose();
            if (GameController* game = Game()) {
                if (game->CheckLevelBonusBoss()) {
                    game->LoadLevelBossBonus(game->currentLevelBonusBossData);
                } else {
                    // The data step comes before the level step; a boss level skips both and loads
                    // from currentLevelBonusBossData.
                    game->NextLeveBonuslData();
                    game->NextLevelBonus();
                }
            }
            OpenFightScreen();
        });
    });
}

ENGINE_REGISTER_COMPONENT(LoseSpecialPopup)

}  // namespace game
