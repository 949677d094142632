/*
 * Presents a lost bonus or boss fight, records how far the player got and offers two ways on.
 * Replay closes the popup and reloads through GoToFight's callbacks. The skip passes through two
 * waits, the rewarded advertisement and then the screen fade, and the popup stays open until both
 * are through.
 */
#include "game/UI/Popup/LoseSpecialPopup.h"

#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/GameController/TaskUtil.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/Services/Bridge.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/FightResults.h"
#include "game/UI/Popup/PopupOpening.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/SectionSettings.h"

namespace game {

void LoseSpecialPopup::OnOpen() {
    if (SoundManager* sound = SoundManager::instance.get()) {
        sound->StopMusicSound();
        sound->PlayLoseSpecial();
    }
    gameObject()->SetActive(true);
    PopupOpening::PopButtons(listButton);
    // Losing a replayed earlier fight keeps the furthest level reached.
    if (GameController* game = GameController::instance.get())
        if (game->currentLevelBonusID > SectionSettings::CurrentLevelBonusID())
            SectionSettings::SetCurrentLevelBonusID(game->currentLevelBonusID);
    // The skip button is disabled at each opening and comes back after a delay of 1, so a tap
    // meant for the fight cannot land on it. The callback holds its own reference to the button
    // and tests it.
    if (buttonNext) {
        buttonNext->SetEnabled(false);
        engine::Ref<engine::Button> next = buttonNext;
        TaskUtil::Delay(
            this,
            [next] {
                if (next) next->SetEnabled(true);
            },
            1);
    }
    ShowFightResult(container.get());
}

void LoseSpecialPopup::OnClose() {
    PopupOpening::Close(gameObject(), container.get(), listButton);
}

void LoseSpecialPopup::OnClickReplayLevel() {
    engine::Ref<LoseSpecialPopup> self = this;
    GoToFight(
        [self] {
            if (self) self->OnClose();
        },
        [] {
            if (GameController* game = GameController::instance.get()) game->RePlayOnLoseLvBonus();
        });
}

// The skip: after the rewarded advertisement, on as a win goes on.
void LoseSpecialPopup::NextLevel() {
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    engine::Ref<LoseSpecialPopup> self = this;
    // Closing and opening the next fight both wait for the reward callback, so until it runs the
    // popup stays up and replay remains possible.
    bridge->ShowRewardedAd([self] {
        UIController* ui = UIController::instance.get();
        if (!ui) return;
        // The swap happens once the cover is opaque. The next fight opens even if this popup has
        // gone meanwhile.
        ui->StartFadeScreen([self] {
            if (self) self->OnClose();
            OpenNextBonusFight();
        });
    });
}

ENGINE_REGISTER_COMPONENT(LoseSpecialPopup)

}  // namespace game
