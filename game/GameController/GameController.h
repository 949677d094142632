#pragma once
// The single owner of the running game: the puzzle level list with its saved states, loading and
// destroying level templates (puzzle, bonus, boss, endless), the step from a won level to the next, the
// coin balance, the fight results and the pooled hit effects.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "game/GameController/LevelData.h"
#include "game/GameSpecial/LevelBonusBoss.h"

namespace engine {
class Template;
}

namespace game {

class ImageCapturing;
class LevelBonus;
class LevelContent;
class ObjectPoolManager;
class UIController;

class GameController : public engine::Component {
  public:
    static constexpr const char* LevelPath = "Level/lv";
    static constexpr const char* LevelBonusPath = "LevelBonus/LevelBonus_";
    static constexpr const char* LevelEndLessPath = "Endless/LevelEndLess";

    static inline engine::Ref<GameController> instance;

    // Set in the game scene.
    engine::Ref<engine::Transform> levelParent;
    engine::Ref<engine::CanvasScaler> canvasScaler;
    engine::Ref<ImageCapturing> imageCapturing;
    engine::Ref<ObjectPoolManager> PoolManager;
    // Resource paths of the pooled fight effects.
    std::string FxCollisionSmoke, FxBoob, Health, ShowTextHit;
    std::vector<LevelBonusBoss> listLevelBonusData;
    bool showLevelBonus = true;
    bool unlockAllLevel = false;       // every puzzle level starts passed
    bool unlockAllLevelBonus = false;  // every bonus level starts unlocked

    // Exactly TotalLevel entries; index = level number - 1.
    std::vector<LevelData> levels;
    int currentLevelID = 1;  // the puzzle level loaded, or to load next (1-based)
    engine::Ref<LevelContent> currentLevel;
    int currentLevelBonusID = 1;
    engine::Ref<LevelBonus> CurrentLevelBonus;
    LevelBonusBoss currentLevelBonusBossData;
    // The loaded puzzle level was opened through an advertisement: winning it advances nothing.
    bool isPlayLevelByAds = false;
    // Coins gained since the win screen last led to the room screen.
    int TotalCoinEarned = 0;

    void Awake() override;
    void Start() override;

    void InitLevel();
    void LoadLevel(int id);
    // A level made in the editor, test-played through the same puzzle loop as a numbered level. Its end
    // (the win, or the controls' back) calls `backToEditor` instead of leading on to the next level: it
    // earns nothing and advances no progress. A numbered level loaded afterwards is an ordinary one again.
    void PlayEditorLevel(std::shared_ptr<const engine::Template> level,
                         std::function<void(bool won)> backToEditor);
    bool PlayingEditorLevel() const { return static_cast<bool>(backToEditor_); }
    // Ends the test-play: the level goes and the editor takes over.
    void LeaveEditorLevel(bool won);
    void DestroyLevel();
    void DoWin();
    void NextLevelData();
    void NextLevel();
    void RePlayOnWin();
    void RePlayOnLose();
    void OnCoinChanged(int amount, bool inFlyView);
    void OnUpdateCoinText();
    // `saved` runs with the picture's path once it is written.
    void CapturePose2WhenWin(std::function<void(const std::string&)> saved = {});

    void LoadLevelBonus(int n);
    void LoadEndLess();
    void LoadLevelBossBonus(LevelBonusBoss record);
    bool CheckLevelBonusBoss();
    void DestroyLevelBonus();
    void DestroyEndLess();
    void NextLeveBonuslData();
    void NextLevelBonus();
    void RePlayOnLoseLvBonus();
    // Bonus fight n: the boss standing at n while it is not passed, else bonus level n.
    void LoadBonusFight(int n);
    // After a fight is won or skipped (both advance alike): a boss fought is passed for good, and the
    // next fight loads, a boss first where one stands. False, loading nothing, after the last fight.
    bool NextBonusFight();
    void DoWinBonus();
    void DoLoseBonus();
    void DoLoseEndless();

    void SpawnSmoke(engine::Vec3 p);
    void SpawnBoob(engine::Vec3 p);
    void SpawnHealth(engine::Vec3 p);
    void SpawnShowtextHit(engine::Vec3 p);

    // The main camera's aspect (width / height) to two digits.
    static float CurrentScreenAspect();
    // To `digits` decimals, an exact half going to the even neighbour.
    static float Round(float value, int digits);

    template <class F>
    static void Describe(F& f) {
        f.Field("levelParent", &GameController::levelParent);
        f.Field("canvasScaler", &GameController::canvasScaler);
        f.Field("imageCapturing", &GameController::imageCapturing);
        f.Field("PoolManager", &GameController::PoolManager);
        f.Field("FxCollisionSmoke", &GameController::FxCollisionSmoke);
        f.Field("FxBoob", &GameController::FxBoob);
        f.Field("Health", &GameController::Health);
        f.Field("ShowTextHit", &GameController::ShowTextHit);
        f.Field("listLevelBonusData", &GameController::listLevelBonusData);
        f.Field("showLevelBonus", &GameController::showLevelBonus);
        f.Field("unlockAllLevel", &GameController::unlockAllLevel);
        f.Field("unlockAllLevelBonus", &GameController::unlockAllLevelBonus);
    }

  private:
    // The parsed template, or null after one error line naming the path.
    static std::shared_ptr<const engine::Template> LevelTemplate(const std::string& path);
    engine::SceneObject* InstantiateLevel(const engine::Template& level);
    // After a level that could not be built: off the controls of an empty world and home.
    void LeaveUnbuiltLevel();
    void PlayGameplayMusic();
    void SetFollowCamera(bool follow);
    // The boss standing at bonus level n is beaten or skipped; after the last, every fight is done.
    void PassBoss(int n);
    // Bosses before the stored furthest level, and all of them once every fight is won, are passed.
    void RestorePassedBosses();
    engine::SceneObject* SpawnEffect(const std::string& path, engine::Vec3 p);
    // Half a second later: the fight screen closes and `open` opens a result screen.
    void CloseFightAndOpen(std::function<void(UIController&)> open);

    engine::Ref<engine::SceneObject> levelInstance_;
    std::shared_ptr<const engine::Template> editorLevel_;
    std::function<void(bool won)> backToEditor_;
    int loadedLevelID_ = 0;  // the puzzle level last built
    engine::Ref<engine::SceneObject> levelBonusInstance_;
    engine::Ref<engine::SceneObject> levelEndlessInstance_;
};

}  // namespace game
