// The fight side of the game controller: loading bonus, boss and endless levels, their results, and
// the pooled hit effects the fighters spawn.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/GameController/GameController.h"
#include "game/GameController/TaskUtil.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/GameSpecial/ShowHitDame.h"
#include "game/UI/Popup/LoseSpecialEndlessPopup.h"
#include "game/UI/Popup/LoseSpecialPopup.h"
#include "game/UI/Popup/UIController.h"
#include "game/UI/Popup/WinSpecial.h"
#include "game/Utils/SectionSettings.h"
#include "game/Utils/_ObjectPooling/ObjectPoolManager.h"

namespace game {
namespace {

using Settings = SectionSettings;

// Null while no UI controller exists, so callers test the result before using it.
UIController* Ui() {
    return UIController::instance.get();
}

// Null when either the UI controller or its fight HUD is absent; the loaders then skip the labels
// and the camera flag but still build the level.
GameSpecial* FightHud() {
    UIController* ui = Ui();
    return ui ? ui->gameSpecial.get() : nullptr;
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void GameController::SetFollowCamera(bool follow) {
    if (GameSpecial* hud = FightHud()) hud->followCamera = follow;
}

// The template is looked up before anything is torn down, so a number without one leaves the
// running fight, music and labels as they were. For n = 7 the label reads "LEVEL 7" and the root
// is named "LevelBonus_7".
void GameController::LoadLevelBonus(int n) {
    auto level = LevelTemplate(LevelBonusPath + std::to_string(n));
    if (!level) return;
    PlayGameplayMusic();
    if (GameSpecial* hud = FightHud()) {
        SetLabel(hud->LevelName, "LEVEL " + std::to_string(n));
        SetLabel(hud->BestKill, "");
        SetLabel(hud->LevelBoss, "");
    }
    DestroyLevelBonus();
    engine::SceneObject* root = InstantiateLevel(*level);
    SetFollowCamera(true);
    levelBonusInstance_ = root;
    if (root) root->SetName("LevelBonus_" + std::to_string(n));
    CurrentLevelBonus = root ? root->GetComponent<LevelBonus>() : nullptr;
    currentLevelBonusID = n;
}

void GameController::LoadEndLess() {
    auto level = LevelTemplate(LevelEndLessPath);
    if (!level) return;
    PlayGameplayMusic();
    if (GameSpecial* hud = FightHud()) {
        SetLabel(hud->LevelName, "");
        SetLabel(hud->LevelBoss, "");
    }
    DestroyEndLess();
    // Has to come after DestroyEndLess, which switches the camera follow off; in the reverse order
    // the new endless level would start without it.
    SetFollowCamera(true);
    engine::SceneObject* root = InstantiateLevel(*level);
    levelEndlessInstance_ = root;
    if (root) root->SetName("LevelEndless");
    CurrentLevelBonus = root ? root->GetComponent<LevelBonus>() : nullptr;
}

// Shares levelBonusInstance_ with the plain bonus levels, so loading either kind replaces the
// other. currentLevelBonusID is not set here: it must already hold the boss's position, because
// PassBoss later marks the boss by that number.
void GameController::LoadLevelBossBonus(LevelBonusBoss record) {
    auto level = LevelTemplate(record.resourcesPath);
    if (!level) return;
    PlayGameplayMusic();
    if (GameSpecial* hud = FightHud()) {
        SetLabel(hud->LevelName, "");
        SetLabel(hud->BestKill, "");
        SetLabel(hud->LevelBoss, "LEVEL BOSS");
    }
    DestroyLevelBonus();
    engine::Log::Info("OPen Level Boss");
    engine::SceneObject* root = InstantiateLevel(*level);
    levelBonusInstance_ = root;
    if (root) root->SetName("Level_Bonus_Boss");
    CurrentLevelBonus = root ? root->GetComponent<LevelBonus>() : nullptr;
    // While this flag is set, a win marks the boss as passed and a replay reloads the boss instead
    // of the plain level.
    if (CurrentLevelBonus) CurrentLevelBonus->isLevelBossBonus = true;
    bool boss = CheckLevelBonusBoss();
    engine::Log::Info(std::string("Boool :") + (boss ? "True" : "False"));
}

// Looks for an unpassed boss at currentLevelBonusID and, when there is one, copies its record to
// currentLevelBonusBossData for the caller to load. On false that field keeps its earlier record.
bool GameController::CheckLevelBonusBoss() {
    if (!showLevelBonus) return false;
    auto record = std::find_if(listLevelBonusData.begin(), listLevelBonusData.end(),
                               [this](const LevelBonusBoss& r) { return r.position == currentLevelBonusID; });
    if (record == listLevelBonusData.end() || record->isPass) return false;
    currentLevelBonusBossData = *record;
    return true;
}

void GameController::DestroyLevelBonus() {
    SetFollowCamera(true);
    if (levelBonusInstance_) scene().Destroy(levelBonusInstance_.get());
    // With the reference dropped, a second call finds nothing to destroy.
    levelBonusInstance_.Reset();
}

void GameController::DestroyEndLess() {
    SetFollowCamera(false);
    if (levelEndlessInstance_) scene().Destroy(levelEndlessInstance_.get());
    levelEndlessInstance_.Reset();
}

// Moves to the next number, but raises the stored progress only when the level just played is the
// furthest one reached. With 30 levels and 5 stored, finishing 5 makes both 6, while replaying 3
// goes on to 4 and leaves 5 stored. The clamp keeps both within 0 to the total.
void GameController::NextLeveBonuslData() {
    const int total = Settings::TotalLevelBonus();
    const int stored = Settings::CurrentLevelBonusID();
    if (currentLevelBonusID == stored) Settings::SetCurrentLevelBonusID(std::clamp(stored + 1, 0, total));
    currentLevelBonusID = std::clamp(currentLevelBonusID + 1, 0, total);
}

void GameController::NextLevelBonus() {
    LoadLevelBonus(currentLevelBonusID);
}

void GameController::LoadBonusFight(int n) {
    // Set first because CheckLevelBonusBoss matches the records against this number.
    currentLevelBonusID = n;
    if (CheckLevelBonusBoss())
        LoadLevelBossBonus(currentLevelBonusBossData);
    else
        LoadLevelBonus(n);
}

void GameController::PassBoss(int n) {
    for (LevelBonusBoss& record : listLevelBonusData)
        if (record.position == n) record.isPass = true;
    // Beating a boss at the last level also stores the whole list as finished, which
    // RestorePassedBosses reads back.
    if (n >= Settings::TotalLevelBonus()) Settings::SetPassTotalLevelBonus(true);
}

// Rebuilds the isPass flags from the stored progress: with 5 reached, bosses at positions 1 to 4
// count as passed and one at 5 does not. Stored progress stops at the total, so a boss on the last
// level can be restored only through the PassTotalLevelBonus flag.
void GameController::RestorePassedBosses() {
    const int reached = Settings::CurrentLevelBonusID();
    const bool all = Settings::PassTotalLevelBonus();
    for (LevelBonusBoss& record : listLevelBonusData) record.isPass = all || record.position < reached;
}

// Returns true when another fight was loaded and false when the list is finished. After a boss
// win, DoWinBonus has already marked the record and cleared the flag, so the boss check fails and
// play moves on to the next number instead of the same boss.
bool GameController::NextBonusFight() {
    if (CurrentLevelBonus && CurrentLevelBonus->isLevelBossBonus) {
        PassBoss(currentLevelBonusID);
        CurrentLevelBonus->isLevelBossBonus = false;
    } else if (CheckLevelBonusBoss()) {
        // A bonus level played where a boss stands (from the list) leads to that boss.
        LoadLevelBossBonus(currentLevelBonusBossData);
        return true;
    }
    if (currentLevelBonusID >= Settings::TotalLevelBonus()) {
        Settings::SetPassTotalLevelBonus(true);
        return false;
    }
    NextLeveBonuslData();
    LoadBonusFight(currentLevelBonusID);
    return true;
}

// Works because DoLoseBonus leaves isLevelBossBonus set and currentLevelBonusBossData still holds
// the boss that was fought.
void GameController::RePlayOnLoseLvBonus() {
    if (CurrentLevelBonus && CurrentLevelBonus->isLevelBossBonus)
        LoadLevelBossBonus(currentLevelBonusBossData);
    else
        LoadLevelBonus(currentLevelBonusID);
}

// Waits half a second, then closes the fight HUD before opening the result popup. The UI
// controller is fetched inside the delayed action, not before it, since it may be gone by then.
void GameController::CloseFightAndOpen(std::function<void(UIController&)> open) {
    TaskUtil::Delay(
        this,
        [open = std::move(open)] {
            UIController* ui = Ui();
            if (!ui) return;
            if (ui->gameSpecial) ui->gameSpecial->OnClose();
            open(*ui);
        },
        0.5f);
}

// The first result stands: once the level is won or lost, later calls from either side return at
// once, so one fight cannot open two popups or pass a boss after a loss.
void GameController::DoWinBonus() {
    LevelBonus* level = CurrentLevelBonus.get();
    if (!level || level->IsWin() || level->IsLose()) return;
    level->SetIsWin(true);
    if (level->isLevelBossBonus) PassBoss(currentLevelBonusID);
    // Cleared only after PassBoss has been decided on; NextBonusFight then takes its ordinary
    // path.
    level->isLevelBossBonus = false;
    CloseFightAndOpen([](UIController& ui) {
        if (ui.winSpecial) ui.winSpecial->OnOpen();
    });
}

void GameController::DoLoseBonus() {
    LevelBonus* level = CurrentLevelBonus.get();
    if (!level || level->IsWin() || level->IsLose()) return;
    level->SetIsLose(true);
    CloseFightAndOpen([](UIController& ui) {
        if (ui.loseSpecialPopup) ui.loseSpecialPopup->OnOpen();
    });
}

// Endless fights have no win to test for. Without a current level the result popup is still
// opened.
void GameController::DoLoseEndless() {
    LevelBonus* level = CurrentLevelBonus.get();
    if (level && level->IsLose()) return;
    if (level) level->SetIsLose(true);
    CloseFightAndOpen([](UIController& ui) {
        if (ui.loseSpecialEndlessPopup) ui.loseSpecialEndlessPopup->OnOpen();
    });
}

// Returns null when there is no pool, the path is empty or the pool yields nothing; callers that
// go on to use the effect must check.
engine::SceneObject* GameController::SpawnEffect(const std::string& path, engine::Vec3 p) {
    if (!PoolManager || path.empty()) return nullptr;
    engine::SceneObject* effect = PoolManager->SpawnObject(path, true);
    if (effect) effect->transform()->SetPosition(p);
    return effect;
}

void GameController::SpawnSmoke(engine::Vec3 p) {
    SpawnEffect(FxCollisionSmoke, p);
}

void GameController::SpawnBoob(engine::Vec3 p) {
    SpawnEffect(FxBoob, p);
}

void GameController::SpawnHealth(engine::Vec3 p) {
    SpawnEffect(Health, p);
}

void GameController::SpawnShowtextHit(engine::Vec3 p) {
    engine::SceneObject* hit = SpawnEffect(ShowTextHit, p);
    if (!hit) return;
    engine::Transform* t = hit->transform();
    // Starts at zero size so that the tween below can make the text pop up, and so that a reused
    // object does not show at its former scale.
    t->SetLocalScale({0, 0, 0});
    if (auto* text = hit->GetComponent<ShowHitDame>()) text->ShowText();
    engine::Ref<engine::SpriteRenderer> sprite = hit->GetComponent<engine::SpriteRenderer>();
    // Grows to full size in 0.6 s, then shrinks and fades together for 0.3 s, about 0.9 s in all.
    // The sprite is looked up again through its reference when the first tween ends, and the fade
    // is skipped if it is gone.
    engine::Tweens::Scale(t, 1.f, 0.6f).SetEase(engine::Ease::OutBack).OnComplete([t, sprite] {
        engine::Tweens::Scale(t, 0.f, 0.3f).SetEase(engine::Ease::InBack);
        if (engine::SpriteRenderer* r = sprite.get())
            engine::Tweens::To([r] { return r->color.a; }, [r](float a) { r->color.a = a; }, 0.f, 0.3f)
                .SetTarget(r);
    });
}

}  // namespace game
