/*
 * Puts a level's fighters into the scene and passes its result to the game controller. Start
 * resets time, subscribes to slow motion, then spawns the player and one bot by the path the game
 * mode picks. Both paths build the bot through SpawnFighter and AttachBot, and the fighters meet
 * in sticMans, which the endless code walks to set health, tint and weapons. In an endless run
 * spawnedBots drives the difficulty, while kills drives the coins and the record.
 */
#include "game/GameSpecial/LevelBonus.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/Templates.h"
#include "engine/scene/SceneObject.h"
#include "game/GameController/GameController.h"
#include "game/GameSpecial/EnemyFollow.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/GameSpecial/SlowMotion.h"
#include "game/GameSpecial/StickMan.h"
#include "game/GameSpecial/StickManPartLvBonus.h"
#include "game/UI/Popup/UIController.h"
#include "game/Utils/SectionSettings.h"

namespace game {
namespace {

// False without a UI controller, so such a level spawns its bot the ordinary way.
bool Endless() {
    UIController* ui = UIController::instance.get();
    return ui && ui->game_Mode == UIController::GAME_MODE::ENDLESS;
}

}  // namespace

float LevelBonus::TimeScale() {
    return engine::Time::timeScale();
}

void LevelBonus::SetTimeScale(float value) {
    engine::Time::SetTimeScale(value);
    // The step shrinks with the scale so slow motion keeps its physics rate in real time: at 0.175
    // the step is 0.175 * 0.02 = 0.0035 s.
    engine::Time::SetFixedDeltaTime(value == 1 ? FixedStep : value * FixedStep);
}

void LevelBonus::Start() {
    SetTimeScale(1);
    // The handler holds a Ref and tests it, so an event that arrives after the level is gone does
    // nothing.
    engine::Ref<LevelBonus> self = this;
    slowHandler_ = StickManPartLvBonus::OnSlowMotion.Add([self] {
        if (self) self->Slow();
    });
    // The player must come first: AttachBot reads it to give the bot its target.
    SpawnPlayer();
    if (Endless())
        SpawnBotEndLess();
    else
        SpawnBot();
}

void LevelBonus::OnDestroy() {
    // Timed on this level itself (no game controller): its end must not die with it.
    if (IsSlowing && !GameController::instance) SlowMotion::EndNow();
    if (slowHandler_ != 0) StickManPartLvBonus::OnSlowMotion.Remove(slowHandler_);
    slowHandler_ = 0;
}

// Returns null for an empty path silently, and for a failed template with a logged error; callers
// must test the result.
engine::SceneObject* LevelBonus::SpawnFighter(const std::string& path, engine::Vec3 at) {
    if (path.empty()) return nullptr;
    engine::SceneObject* fighter = engine::Templates::Instantiate(path, at, 0, transform());
    if (!fighter) engine::Log::Error("LevelBonus: no fighter template at \"" + path + "\"");
    return fighter;
}

void LevelBonus::SpawnPlayer() {
    engine::SceneObject* spawned = SpawnFighter(playerTemplate, spawnPointPlayer);
    if (!spawned) return;
    player = spawned;
    if (StickMan* fighter = spawned->GetComponent<StickMan>()) sticMans.push_back(fighter);
}

void LevelBonus::AttachBot(engine::SceneObject* bot) {
    engine::Transform* root = bot->transform();
    // Steering sits on the bot's first child, not its root; a bot without children gets none but
    // still joins sticMans.
    if (root->childCount() > 0) {
        engine::SceneObject* steered = root->GetChild(0)->gameObject();
        // A template may bring its own steering, set for how that bot fights.
        EnemyFollow* follow = steered->GetComponent<EnemyFollow>();
        if (!follow) follow = steered->AddComponent<EnemyFollow>();
        AI = follow;
        if (player) {
            follow->playerFighter = player->GetComponent<StickMan>();
            engine::Transform* playerRoot = player->transform();
            // The body is taken by position, as the sixth child, so reordering the player
            // template's children changes what bots chase.
            engine::Transform* body = playerRoot->childCount() > 5 ? playerRoot->GetChild(5) : nullptr;
            follow->playerBody = body;
            follow->playerTop = body ? body->Find("Top") : nullptr;
            follow->playerBottom = playerRoot;
        }
    }
    if (StickMan* fighter = bot->GetComponent<StickMan>()) sticMans.push_back(fighter);
}

void LevelBonus::SpawnBot() {
    if (spawnedBots >= totalBots) return;
    engine::SceneObject* bot = SpawnFighter(botTemplate, spawnPointBot);
    if (!bot) return;
    AttachBot(bot);
    // Counted only after a successful spawn, so a failed one does not use up totalBots.
    spawnedBots += 1;
}

void LevelBonus::SpawnBotEndLess() {
    engine::Vec3 at = spawnPointBot;
    if (!spawnPointEndLess.empty()) {
        auto& point = spawnPointEndLess[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(spawnPointEndLess.size())))];
        if (point) at = point->position();
    }
    engine::SceneObject* bot = SpawnFighter(botTemplate, at);
    if (bot) AttachBot(bot);
    // Walks every listed bot, not just the new one, so any still in the list gets its health set
    // again. Weapons go off here first because UpdateBotEndlessStats below may switch one on.
    for (auto& fighter : sticMans) {
        if (!fighter || !fighter->isBot) continue;
        fighter->HP = HPBotEndLess;
        for (auto& weapon : fighter->weaponBotEndLess)
            if (weapon) weapon->SetActive(false);
        if (firstSpawn)
            for (auto& sprite : fighter->spriteRenderers)
                if (sprite) sprite->color = ColorBotEndLess;
    }
    spawnedBots += 1;
    // Runs after the health and tint were applied, so the values it works out serve the next
    // spawn; only the weapon reaches the current bots.
    UpdateBotEndlessStats();
    UpdateBestKillUI();
}

void LevelBonus::UpdateBotEndlessStats() {
    const int s = spawnedBots;
    for (int k = 10; k <= 100; k += 10) {
        // Both bounds are strict: 11 to 19 spawned gives 20 health, while exactly 20 matches no
        // band and keeps the previous value.
        if (k - 10 < s && s < k) {
            HPBotEndLess = k;
            break;
        }
    }
    if (s < 0 || s >= 100) return;
    static const engine::Color kTints[] = {{0, 0, 0, 1},
                                           {1, 0, 0, 1},
                                           {1, 0.41176471f, 0.70588237f, 1},
                                           {0, 0, 1, 1},
                                           {0.50196081f, 0, 0.50196081f, 1}};
    // Tints cycle every 50 spawns, ten per row: 37 gives row 3, and 62 gives 12 / 10 = row 1. Rows
    // 2 to 4 also arm the bots.
    const int row = (s % 50) / 10;
    ColorBotEndLess = kTints[row];
    if (row >= 2) SpawnWepon();
}

void LevelBonus::SpawnWepon() {
    for (auto& fighter : sticMans) {
        if (!fighter || !fighter->isBot || fighter->weaponBotEndLess.empty()) continue;
        auto& list = fighter->weaponBotEndLess;
        auto& weapon = list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
        if (weapon) weapon->SetActive(true);
    }
}

void LevelBonus::UpdateBestKillUI() {
    // Saved before the UI checks, so the record is kept even with no screen to show it.
    if (SectionSettings::BestKills() < kills) SectionSettings::SetBestKills(kills);
    UIController* ui = UIController::instance.get();
    if (!ui || !ui->gameSpecial) return;
    if (ui->gameSpecial->BestKill)
        ui->gameSpecial->BestKill->SetText("BEST KILL: " + std::to_string(SectionSettings::BestKills()));
    // The run's own count where a bonus fight shows its level.
    if (ui->gameSpecial->LevelName) ui->gameSpecial->LevelName->SetText("KILL: " + std::to_string(kills));
}

void LevelBonus::CountKill() {
    kills += 1;
    if (GameController* game = GameController::instance.get()) game->OnCoinChanged(CoinsPerKill, false);
    UpdateBestKillUI();
}

void LevelBonus::Win() {
    if (GameController* game = GameController::instance.get()) game->DoWinBonus();
}

void LevelBonus::Lose() {
    if (GameController* game = GameController::instance.get()) game->DoLoseBonus();
}

void LevelBonus::Slow() {
    // Hits during a running slow motion are ignored; the callback sets the flag and clears it
    // again.
    if (IsSlowing) return;
    engine::Ref<LevelBonus> self = this;
    SlowMotion::Start(this, [self](bool slowing) {
        if (self) self->IsSlowing = slowing;
    });
}

ENGINE_REGISTER_COMPONENT(LevelBonus)

}  // namespace game
