/*
 * Opens and closes the list of puzzle levels on top of the shared list screen. Opening closes the
 * gameplay screen and picks the level to show; the back button leaves through the fade to the home
 * screen.
 */
#include "game/UI/ListLevel/ListLevelNew.h"

#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/Home.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/SectionSettings.h"

namespace game {

void ListLevelNew::Awake() {
    instance = this;
}

int ListLevelNew::TotalLevels() const {
    return SectionSettings::TotalLevel();
}

void ListLevelNew::OnFirstLoad() {
    ListLevelUnlockByAds = SectionSettings::GetListLevelUnlockByAds();
}

void ListLevelNew::OnOpen(bool scrollToFirst, bool firstOpen) {
    UIController* ui = UIController::instance.get();
    GameController* game = GameController::instance.get();
    if (ui) {
        // While the state is None, GamePlay's level-select and skip buttons do nothing.
        ui->currentState = UIController::State::None;
        if (ui->gamePlay) ui->gamePlay->OnClose();
        // Must follow GamePlay::OnClose, which turns the coin counter on; the other way round it
        // would stay visible over the list.
        ui->ShowCoinCounter(false);
    }
    const int level = firstOpen ? SectionSettings::LastLevel()
                      : game    ? game->currentLevelID
                                : SectionSettings::CurrentLevel();
    // With firstOpen set, scrollToFirst has no effect and the furthest level is shown.
    Show(scrollToFirst && !firstOpen, level);
}

void ListLevelNew::OnClose(bool CloseMainMenu) {
    if (container) container->SetActive(false);
    if (UIController* ui = UIController::instance.get()) ui->ShowCoinCounter(CloseMainMenu);
}

void ListLevelNew::OnClickBackToHome() {
    LeaveWithFade([](UIController& ui) {
        if (ui.home) ui.home->OnOpen();
    });
}

ENGINE_REGISTER_COMPONENT(ListLevelNew)

}  // namespace game
