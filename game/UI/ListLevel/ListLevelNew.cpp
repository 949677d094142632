#include "game/UI/ListLevel/ListLevelNew.h"

#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/Services/Bridge.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/Home.h"
#include "game/UI/Popup/UIController.h"

namespace game {

void ListLevelNew::OnOpen(bool, bool) {
    if (container) {
        container->SetActive(true);
        container->transform()->SetLocalPosition({0, 0, 0});
    }
    UIController* ui = UIController::instance.get();
    if (!ui) return;
    ui->currentState = UIController::State::None;
    if (ui->gamePlay) ui->gamePlay->OnClose();
    if (ui->coinsGroup) ui->coinsGroup->SetActive(false);
}

void ListLevelNew::OnClose(bool CloseMainMenu) {
    if (container) container->SetActive(false);
    if (UIController* ui = UIController::instance.get(); ui && ui->coinsGroup)
        ui->coinsGroup->SetActive(CloseMainMenu);
}

void ListLevelNew::OnClickBackToHome() {
    UIController* ui = UIController::instance.get();
    if (!ui) return;
    engine::Ref<ListLevelNew> self = this;
    ui->StartFadeScreen([self] {
        if (!self) return;
        if (GameController::instance && GameController::instance->currentLevelID > 3)
            if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
        self->OnClose(true);
        UIController* ui = UIController::instance.get();
        if (ui && ui->home) ui->home->OnOpen();
        if (SoundManager* sound = SoundManager::instance.get())
            sound->PlayBackgroundSound(sound->listMusicMainMenu);
    });
}

ENGINE_REGISTER_COMPONENT(ListLevelNew)

}  // namespace game
