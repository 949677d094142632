/*
 * Fades a popup in and out over the endless fight and, on back, takes that fight down behind a
 * screen fade. The teardown runs inside the fade callback: fight, fight controls, mode screen,
 * menu music, then this popup.
 */
#include "game/UI/Popup/ComingSoon.h"

#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/GameModePopup.h"
#include "game/UI/Popup/PopupOpening.h"
#include "game/UI/Popup/UIController.h"

namespace game {

void ComingSoon::OnOpen() {
    gameObject()->SetActive(true);
    PopupOpening::FadeIn(container.get());
}

void ComingSoon::OnClose() {
    PopupOpening::Close(gameObject(), container.get(), {});
}

void ComingSoon::OnClickBack() {
    UIController* ui = UIController::instance.get();
    if (!ui || ui->game_Mode != UIController::GAME_MODE::ENDLESS) return;
    engine::Ref<ComingSoon> self = this;
    // The callback looks the singletons up again and tests self, since it may run after this
    // method has returned.
    ui->StartFadeScreen([self] {
        if (GameController* game = GameController::instance.get()) game->DestroyEndLess();
        UIController* ui = UIController::instance.get();
        if (ui && ui->gameSpecial) ui->gameSpecial->OnClose();
        // GameModePopup::OnOpen sets the mode to NORMAL, so from here on a further press of back
        // is ignored.
        if (ui && ui->gameModePopup) ui->gameModePopup->OnOpen();
        if (SoundManager* sound = SoundManager::instance.get())
            sound->PlayBackgroundSound(sound->listMusicMainMenu);
        if (self) self->OnClose();
    });
}

ENGINE_REGISTER_COMPONENT(ComingSoon)

}  // namespace game
