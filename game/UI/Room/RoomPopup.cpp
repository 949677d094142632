#include "game/UI/Room/RoomPopup.h"

#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/Level/LevelContent.h"
#include "game/UI/Popup/Home.h"
#include "game/UI/Popup/UIController.h"
#include "game/UI/Popup/WinPopup.h"

namespace game {
namespace {

engine::SceneObject* CurrentLevelObject() {
    GameController* game = GameController::instance.get();
    return game && game->currentLevel ? game->currentLevel->gameObject() : nullptr;
}

}  // namespace

void RoomPopup::OnOpen() {
    isOpenFromHome = isOpenFromWin = OpenGameplayWhenClose = false;
    UIController* ui = UIController::instance.get();
    if (ui && ui->home && ui->home->gameObject()->activeSelf())
        isOpenFromHome = true;
    else if (ui && ui->winPopup && ui->winPopup->gameObject()->activeSelf())
        isOpenFromWin = true;
    if (container) container->SetActive(true);
    if (isOpenFromHome) {
        ui->home->OnClose();
    } else if (isOpenFromWin) {
        ui->winPopup->gameObject()->SetActive(false);
        if (engine::SceneObject* level = CurrentLevelObject()) level->SetActive(false);
    }
}

void RoomPopup::OnClickClose() {
    OnClose();
}

void RoomPopup::OnClose() {
    if (container) container->SetActive(false);
    UIController* ui = UIController::instance.get();
    if (isOpenFromHome && ui && ui->home) {
        ui->home->OnOpen();
    } else if (isOpenFromWin && ui && ui->winPopup) {
        ui->winPopup->gameObject()->SetActive(true);
        if (engine::SceneObject* level = CurrentLevelObject()) level->SetActive(true);
        if (OpenGameplayWhenClose) ui->winPopup->NextLevel();
    }
    OpenRoom2 = false;
}

bool RoomPopup::IsUnlockAll() {
    return false;
}

void RoomPopup::CheckNotifitaion(int) {}

ENGINE_REGISTER_COMPONENT(RoomPopup)

}  // namespace game
