#include "game/UI/ListLevel/ListLevelBonus.h"

#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/Services/Bridge.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Popup/GameModePopup.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/SectionSettings.h"

namespace game {

void ListLevelBonus::Awake() {
    instance = this;
}

int ListLevelBonus::TotalLevels() const {
    return SectionSettings::TotalLevelBonus();
}

void ListLevelBonus::OnOpen(bool scrollToFirst, bool firstOpen) {
    UIController* ui = UIController::instance.get();
    GameController* game = GameController::instance.get();
    if (ui) {
        if (ui->gameSpecial) ui->gameSpecial->OnClose();
        if (ui->coinsGroup) ui->coinsGroup->SetActive(false);
    }
    const int level = firstOpen ? SectionSettings::CurrentLevelBonusID()
                      : game    ? game->currentLevelBonusID
                                : SectionSettings::CurrentLevelBonusID();
    Show(scrollToFirst && !firstOpen, level);
}

void ListLevelBonus::OnClose(bool) {
    if (container) container->SetActive(false);
    if (UIController* ui = UIController::instance.get(); ui && ui->coinsGroup)
        ui->coinsGroup->SetActive(true);
}

void ListLevelBonus::OnClickBackToHome() {
    UIController* ui = UIController::instance.get();
    if (!ui) return;
    engine::Ref<ListLevelBonus> self = this;
    ui->StartFadeScreen([self] {
        if (!self) return;
        // The puzzle level number decides, as on every screen.
        if (GameController::instance && GameController::instance->currentLevelID > 3)
            if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
        self->OnClose(true);
        UIController* ui = UIController::instance.get();
        if (ui && ui->gameModePopup) ui->gameModePopup->OnOpen();
        if (SoundManager* sound = SoundManager::instance.get())
            sound->PlayBackgroundSound(sound->listMusicMainMenu);
    });
}

ENGINE_REGISTER_COMPONENT(ListLevelBonus)

}  // namespace game
