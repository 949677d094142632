/*
 * Fits the shared level cell to the bonus progress and starts a fight on a tap. SetData chooses
 * the look and the inherited Show paints it; the tap handler rereads the progress, then does its
 * work under the fade, closing the list last.
 */
#include "game/UI/ListLevel/LevelCellViewBonus.h"

#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/Services/Bridge.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/ListLevel/ListLevelBonus.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/SectionSettings.h"

namespace game {

void LevelCellViewBonus::SetData(const Data*, int n) {
    // No bonus level is opened by advertisements, so those above the furthest are Locked. With 20
    // levels, reaching 20 shows it as Passed, while reaching 19 shows 19 as PlayNow.
    Show(n,
         LookOf(n, SectionSettings::TotalLevelBonus(), SectionSettings::CurrentLevelBonusID(), false, true));
}

void LevelCellViewBonus::OnLevelButtonClick() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayAudioClip(sound->choiceLevel);
    const int level = ID;
    if (level > SectionSettings::CurrentLevelBonusID()) return;
    UIController* ui = UIController::instance.get();
    if (!ui) return;
    ui->StartFadeScreen([level] {
        ListLevelBonus* list = ListLevelBonus::instance.get();
        // The cover may come down twice for one list; the second time it is already closed and
        // nothing loads again.
        if (!list || !list->container || !list->container->activeSelf()) return;
        if (SoundManager* sound = SoundManager::instance.get())
            sound->PlayBackgroundSound(sound->listMusicGameplay);
        UIController* ui = UIController::instance.get();
        // The fight controls, over the fight that loads below.
        if (ui && ui->gameSpecial) ui->gameSpecial->gameObject()->SetActive(true);
        GameController* game = GameController::instance.get();
        // Judges the bonus level number held before the load below.
        if (game && game->currentLevelBonusID > 3)
            if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
        if (game) game->LoadLevelBonus(level);
        if (!game || !game->CurrentLevelBonus) {
            // The fight could not be built (its error is logged): the list stays.
            if (ui && ui->gameSpecial) ui->gameSpecial->OnClose();
            return;
        }
        list->OnClose(false);
    });
}

ENGINE_REGISTER_COMPONENT(LevelCellViewBonus)

}  // namespace game
