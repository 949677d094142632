#pragma once
// Root of a fight level (bonus, boss or endless): spawns the player's fighter and the bots one after
// another, scales the endless bots as kills mount, keeps the best kill record and runs the slow motion
// of hits. The game controller loads it, records its result and destroys it.
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Sequence.h"

namespace game {

class EnemyFollow;
class StickMan;
class balance;

class LevelBonus : public engine::Component {
  public:
    static constexpr int CoinsPerKill = 10;
    static constexpr float SlowTimeScale = 0.175f;
    static constexpr float SlowRealSeconds = 1.1f;
    static constexpr float FixedStep = 0.02f;

    std::vector<engine::Ref<StickMan>> sticMans;  // the player first; bots leave when they die
    bool isLevelBossBonus = false;
    std::string playerTemplate;
    std::string botTemplate;
    engine::Vec3 spawnPointPlayer{-4.67f, -1.87f, 0};
    engine::Vec3 spawnPointBot{4.67f, -1.87f, 0};
    std::vector<engine::Ref<engine::Transform>> spawnPointEndLess;
    int totalBots = 1;
    bool firstSpawn = false;
    int spawnedBots = 0;
    int kills = 0;  // bots beaten in this endless run, paid and recorded the moment each falls
    int aliveBots = 1;
    engine::Ref<engine::SceneObject> player;
    engine::Ref<EnemyFollow> AI;
    int HPBotEndLess = 10;
    engine::Color ColorBotEndLess{0, 0, 0, 1};
    bool IsSlowing = false;

    bool IsWin() const { return isWin_; }
    void SetIsWin(bool value) { isWin_ = value; }
    bool IsLose() const { return isLose_; }
    void SetIsLose(bool value) { isLose_ = value; }

    // While a full-screen ad or a popup covers the fight, it holds still: every body of it sleeps with its
    // motion kept, the steering and the fight's own clock stop; it goes on from there when uncovered.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    // Each frame of a pause: whatever woke (a body spawned or pushed meanwhile) is put back to sleep.
    void KeepPaused();
    // The fight now loaded is paused.
    static bool FightPaused();
    // Waits `seconds` of fight time: game time that does not run while the fight is paused.
    static engine::WaitUntil FightSeconds(float seconds);

    static float TimeScale();
    // 1 restores the 0.02 s physics step; any other scale shrinks the step with it.
    static void SetTimeScale(float value);

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void SpawnPlayer();
    void SpawnBot();
    void SpawnBotEndLess();
    void UpdateBotEndlessStats();
    void UpdateBestKillUI();
    // An endless bot fell: the kill is paid, counted and recorded at once, so a result shown in the same
    // moment (both fighters down together) agrees with what was paid and saved.
    void CountKill();
    void SpawnWepon();
    void Win();
    void Lose();
    void Slow();

    template <class F>
    static void Describe(F& f) {
        f.Field("isLevelBossBonus", &LevelBonus::isLevelBossBonus);
        f.Field("playerTemplate", &LevelBonus::playerTemplate);
        f.Field("botTemplate", &LevelBonus::botTemplate);
        f.Field("spawnPointPlayer", &LevelBonus::spawnPointPlayer);
        f.Field("spawnPointBot", &LevelBonus::spawnPointBot);
        f.Field("spawnPointEndLess", &LevelBonus::spawnPointEndLess);
        f.Field("totalBots", &LevelBonus::totalBots);
        f.Field("aliveBots", &LevelBonus::aliveBots);
        f.Field("HPBotEndLess", &LevelBonus::HPBotEndLess);
    }

  private:
    engine::SceneObject* SpawnFighter(const std::string& path, engine::Vec3 at);
    void AttachBot(engine::SceneObject* bot);

    struct HeldBody {
        engine::Ref<engine::RigidBody2D> body;
        engine::Vec2 velocity;
        float angularVelocity = 0;
    };
    void Hold(engine::RigidBody2D* body);
    void HoldAll();

    bool paused_ = false;
    static inline double pausedSeconds_ = 0;  // game time any fight spent paused, for FightSeconds
    std::vector<HeldBody> held_;
    std::vector<engine::Ref<balance>> heldBalances_;
    std::vector<engine::RigidBody2D*> scratchBodies_;
    bool isWin_ = false;
    bool isLose_ = false;
    int slowHandler_ = 0;
};

}  // namespace game
