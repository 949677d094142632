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
        if (!list || !list->container || !list->container->activeSelf()) return;
        if (SoundManager* sound = SoundManager::instance.get())
            sound->PlayBackgroundSound(sound->listMusicGameplay);
        UIController* ui = UIController::instance.get();
        GameController* game = GameController::instance.get();
        if (!ui || !game) return;
        // A fighter's death ends the fight only in the fight's own mode.
        ui->game_Mode = UIController::GAME_MODE::LEVEL;
        const bool interstitial = game->currentLevelBonusID > 3;
        game->LoadLevelBonus(level);
        // The fight could not be built (its error is logged): the list stays.
        if (!game->CurrentLevelBonus) return;
        list->OnClose(false);
        // The fight screen over the fight: its countdown wakes the fighters.
        if (ui->gameSpecial) ui->gameSpecial->OnOpen();
        if (interstitial)
            if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
    });
}

ENGINE_REGISTER_COMPONENT(LevelCellViewBonus)

}  // namespace game
