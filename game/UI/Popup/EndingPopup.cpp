/*
 * Fills in and shows the ending screen, and leads from it to the fights or the level list. Both
 * exits do their work in a callback given to the screen fade, so the popup closes and the next
 * screen opens behind it.
 */
#include "game/UI/Popup/EndingPopup.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/ListLevel/ListLevelNew.h"
#include "game/UI/Popup/GameModePopup.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/SectionSettings.h"

namespace game {

void EndingPopup::OnOpen() {
    if (doneText) doneText->SetText("All " + std::to_string(SectionSettings::TotalLevel()) + " levels done!");
    if (coinsText) coinsText->SetText(std::to_string(SectionSettings::NumberOfCoin()));
    gameObject()->SetActive(true);
    if (SoundManager* sound = SoundManager::instance.get())
        sound->PlayBackgroundSound(sound->listMusicMainMenu);
}

void EndingPopup::OnClose() {
    gameObject()->SetActive(false);
}

void EndingPopup::OnClickFights() {
    UIController* ui = UIController::instance.get();
    if (!ui) return;
    // Held as a Ref and tested in the callback, which runs after this method has returned; the
    // controller is looked up again there for the same reason.
    engine::Ref<EndingPopup> self = this;
    ui->StartFadeScreen([self] {
        if (self) self->OnClose();
        if (UIController* ui = UIController::instance.get(); ui && ui->gameModePopup)
            ui->gameModePopup->OnOpen();
    });
}

void EndingPopup::OnClickLevels() {
    UIController* ui = UIController::instance.get();
    if (!ui) return;
    engine::Ref<EndingPopup> self = this;
    ui->StartFadeScreen([self] {
        if (self) self->OnClose();
        // Starts at the first row: scrollToFirst counts only because firstOpen is false.
        if (UIController* ui = UIController::instance.get(); ui && ui->listLevel)
            ui->listLevel->OnOpen(true, false);
    });
}

ENGINE_REGISTER_COMPONENT(EndingPopup)

}  // namespace game
