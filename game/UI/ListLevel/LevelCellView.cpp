/*
 * Turns a level number and the saved progress into a look, paints the cell with it and plays the
 * level on a tap. SetData passes the result of LookOf to Show, which keeps the number in ID; the
 * tap handler reads ID and checks the progress afresh. Reached or already opened levels go
 * straight through Fade to PlayUnderCover, the others only after a rewarded advertisement.
 */
#include "game/UI/ListLevel/LevelCellView.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/Services/Bridge.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/ListLevel/ListLevelNew.h"
#include "game/UI/Popup/GamePlay.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/SectionSettings.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

bool OpenedByAds(int n) {
    ListLevelNew* list = ListLevelNew::instance.get();
    if (!list) return false;
    const auto& opened = list->ListLevelUnlockByAds;
    return std::find(opened.begin(), opened.end(), n) != opened.end();
}

// Under the full cover: the in-level controls and the level, the list closed. `list` is gone or
// closed when the cover came down twice for one list (a second tap during the fade).
void PlayUnderCover(int level, bool interstitial) {
    ListLevelNew* list = ListLevelNew::instance.get();
    if (!list || !list->container || !list->container->activeSelf()) return;
    GameController* game = GameController::instance.get();
    if (SoundManager* sound = SoundManager::instance.get())
        sound->PlayBackgroundSound(sound->listMusicGameplay);
    if (UIController* ui = UIController::instance.get(); ui && ui->gamePlay) ui->gamePlay->OnOpen();
    // Tested before LoadLevel, so it judges the level number held until now, not `level`: 3 shows
    // no interstitial, 4 does.
    if (interstitial && game && game->currentLevelID > 3)
        if (Bridge* bridge = Bridge::Instance()) bridge->ShowInterstitialAd(false);
    if (game) game->LoadLevel(level);
    list->OnClose(false);
}

void Fade(std::function<void()> covered) {
    // Without a UIController there is no cover to wait for, so the action runs at once.
    if (UIController* ui = UIController::instance.get())
        ui->StartFadeScreen(std::move(covered));
    else
        covered();
}

}  // namespace

LevelCellView::Look LevelCellView::LookOf(int n, int total, int reached, bool openedByAds,
                                          bool finalLooksPassed) {
    // The range test comes first, so surplus cells of the last row stay hidden whatever the
    // progress. With total 50 and reached 12: 11 is Passed, 12 PlayNow, 13 Locked or OpenedByAds,
    // 51 Hidden.
    if (n < 1 || n > total) return Look::Hidden;
    if (n < reached) return Look::Passed;
    if (n == reached) return finalLooksPassed && n == total ? Look::Passed : Look::PlayNow;
    return openedByAds ? Look::OpenedByAds : Look::Locked;
}

void LevelCellView::Awake() {
    if (!button) return;
    engine::Ref<LevelCellView> self = this;
    // The call inside is virtual, so a derived cell's own click handler runs through this same
    // listener.
    button->onClick.AddListener([self] {
        if (self) self->OnLevelButtonClick();
    });
}

void LevelCellView::SetData(const Data*, int n) {
    Show(n, LookOf(n, SectionSettings::TotalLevel(), SectionSettings::LastLevel(), OpenedByAds(n), false));
}

void LevelCellView::Show(int n, Look look) {
    look_ = look;
    SetActive(container, look != Look::Hidden);
    // A hidden cell keeps its former ID, text and sprite; only look_ and the container have
    // changed.
    if (look == Look::Hidden) return;
    ID = n;
    if (itemLevelIdText) itemLevelIdText->SetText(std::to_string(n));
    // The item's name is the level it belongs to: "12" survives a refill with level 12 and is
    // dropped when the cell is reused for 13.
    if (currentItemWin && currentItemWin->name() != std::to_string(ID)) {
        // Gone from view at once; the scene removes it at the end of the frame.
        currentItemWin->SetActive(false);
        scene().Destroy(currentItemWin.get());
        currentItemWin.Reset();
    }
    // These defaults are the passed look. Passed and OpenedByAds both take the default branch
    // below, so they are painted alike.
    SetActive(playObj, false);
    SetActive(adsObj, false);
    SetActive(UnlockLevel, true);
    bool decoration = true;
    const engine::SpritePtr* background = &bgImagePass;
    switch (look) {
        case Look::PlayNow:
            background = &bgImageProcessing;
            SetActive(UnlockLevel, false);
            SetActive(playObj, true);
            decoration = false;
            break;
        case Look::Locked:
            SetActive(adsObj, true);
            SetActive(UnlockLevel, false);
            background = &bgImageNotPass;
            break;
        default:
            break;
    }
    if (bgImage) bgImage->SetSprite(*background);
    if (itemWinParent) itemWinParent->gameObject()->SetActive(decoration);
}

void LevelCellView::OnLevelButtonClick() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlayAudioClip(sound->choiceLevel);
    const int level = ID;
    const int last = SectionSettings::LastLevel();
    // Progress is read at the tap rather than taken from look_, which may date from an earlier
    // fill.
    if (level > last && !OpenedByAds(level)) {
        Bridge* bridge = Bridge::Instance();
        if (!bridge) return;
        // Captures the number, not the cell: the cell may show another level by the time the
        // advertisement ends.
        bridge->ShowRewardedAd([level] {
            ListLevelNew* list = ListLevelNew::instance.get();
            if (!list) return;
            // Recorded and saved before the fade, so a later tap on this level finds it opened and
            // needs no second advertisement.
            list->ListLevelUnlockByAds.push_back(level);
            SectionSettings::SetListLevelUnlockByAds(list->ListLevelUnlockByAds);
            if (GameController* game = GameController::instance.get()) game->isPlayLevelByAds = true;
            Fade([level] { PlayUnderCover(level, false); });
        });
        return;
    }
    Fade([level, last] {
        // With `last` at 12, level 5 counts as a replay; 12 itself or an opened 14 does not. Set
        // before PlayUnderCover so the flag is in place when the level loads.
        if (level < last) SectionSettings::SetIsReplyLevel(true);
        PlayUnderCover(level, true);
    });
}

ENGINE_REGISTER_COMPONENT(LevelCellView)

}  // namespace game
