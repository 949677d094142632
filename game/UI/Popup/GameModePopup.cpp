#include "game/UI/Popup/GameModePopup.h"

#include "engine/scene/SceneObject.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/Home.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/SectionSettings.h"

namespace game {

void GameModePopup::OnOpen() {
    gameObject()->SetActive(true);
    if (BestKill) BestKill->SetText("BESTKILL: " + std::to_string(SectionSettings::BestKills()));
    if (SoundManager* sound = SoundManager::instance.get())
        sound->PlayBackgroundSound(sound->listMusicMainMenu);
    if (UIController* ui = UIController::instance.get()) ui->game_Mode = UIController::GAME_MODE::NORMAL;
}

void GameModePopup::OnClose() {
    gameObject()->SetActive(false);
}

void GameModePopup::OnClickBack() {
    OnClose();
    if (UIController* ui = UIController::instance.get(); ui && ui->home) ui->home->OnOpen();
}

ENGINE_REGISTER_COMPONENT(GameModePopup)

}  // namespace game
