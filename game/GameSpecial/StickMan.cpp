/*
 * Carries a fighter from registering for its side's damage event to the step after its death. A
 * raised event enters DealDmg, which pops up the number, lowers HP, redraws the bar and starts the
 * cooldown. At zero HP it goes through Die, which reports the loss for a player and leads to
 * BotDeathStep half a second later for a bot. Spawning, winning and the list of fighters belong to
 * the current LevelBonus, which is looked up anew at each use and may be null. Boosters and faces
 * work beside this path.
 */
#include "game/GameSpecial/StickMan.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/TrackEntry.h"
#include "engine/core/Random.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/GameController/GameController.h"
#include "game/GameController/TaskUtil.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/GameSpecial/ShowHitDame.h"
#include "game/GameSpecial/StickManPartLvBonus.h"
#include "game/UI/Popup/UIController.h"

namespace game {
namespace {

GameController* Game() {
    return GameController::instance.get();
}

LevelBonus* Fight() {
    GameController* game = Game();
    return game ? game->CurrentLevelBonus.get() : nullptr;
}

// Without a UIController the mode reads as NORMAL, which matches neither ENDLESS nor LEVEL, so a
// death then reports no loss and spawns no bot.
UIController::GAME_MODE Mode() {
    UIController* ui = UIController::instance.get();
    return ui ? ui->game_Mode : UIController::GAME_MODE::NORMAL;
}

}  // namespace

void StickMan::Awake() {
    IdleAnim.clear();
    // Faces 1 and 6 are left out of the idle list, though the hit list below has them. The number
    // is padded to two digits, so 2 gives z-02-1-be.
    for (int face : {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
        char name[16];
        std::snprintf(name, sizeof name, "z-%02d-1-be", face);
        IdleAnim.emplace_back(name);
    }
    HitAnim.clear();
    for (int face = 1; face <= 15; ++face) {
        char name[16];
        std::snprintf(name, sizeof name, "z-%02d-1-hit", face);
        HitAnim.emplace_back(name);
    }
}

void StickMan::OnEnable() {
    // Zero means not registered, as StaticEvent hands out ids from 1. The check keeps a fighter
    // that is switched off and on again from registering twice; only OnDestroy ends the
    // registration.
    if (damageHandler_ != 0) return;
    engine::Ref<StickMan> self = this;
    auto handler = [self](int value) {
        if (self) self->DealDmg(value);
    };
    damageHandler_ = isBot ? StickManPartLvBonus::OnDealDmgBot.Add(handler)
                           : StickManPartLvBonus::OnDealDmgPlayer.Add(handler);
}

void StickMan::OnDestroy() {
    if (damageHandler_ == 0) return;
    // isBot must still be what it was in OnEnable: the two events number their handlers
    // separately, so the same id in the other list may belong to another fighter.
    if (isBot)
        StickManPartLvBonus::OnDealDmgBot.Remove(damageHandler_);
    else
        StickManPartLvBonus::OnDealDmgPlayer.Remove(damageHandler_);
    damageHandler_ = 0;
}

void StickMan::Start() {
    // The HP the fighter starts with becomes its maximum, so one set up with 250 begins with a
    // full bar.
    maxHP = HP;
    UpdateHealth(HP, maxHP);
    ShowAnimIdle();
}

void StickMan::LateUpdate() {
    if (!healthBarRoot || !CameraFollow) return;
    healthBarRoot->SetPosition(CameraFollow->position() + healthBarOffset);
    healthBarRoot->SetRotation(0);
}

void StickMan::DealDmg(int value) {
    // isDead is true while the fighter lives, so this turns away hits on the fallen as well as
    // those within the cooldown.
    if (!canTakeDamage || !isDead) return;
    ShowHitNumber(value);
    HP -= value;
    if (HP <= 0) {
        // Cleared before Die, so that no further hit can start a second death. With 30 HP a hit of
        // 50 leaves -20, which is put back to 0 for the bar and the text.
        isDead = false;
        HP = 0;
        if (LevelBonus* fight = Fight()) fight->firstSpawn = true;
        Die();
    }
    UpdateHealth(HP, maxHP);
    StartSequence(Cooldown());
}

engine::Sequence StickMan::Cooldown() {
    canTakeDamage = false;
    co_await engine::WaitSeconds{dealDmgCD};
    canTakeDamage = true;
}

void StickMan::ShowHitNumber(int value) {
    if (EffectShowHit.empty() || stickManParts.empty() || !stickManParts.front()) return;
    engine::SceneObject* hit =
        engine::Templates::Instantiate(EffectShowHit, stickManParts.front()->transform()->position(), 0);
    if (!hit) return;
    if (auto* text = hit->GetComponent<ShowHitDame>()) text->ShowShow(value);
    engine::Transform* t = hit->transform();
    t->SetLocalScale({0, 0, 0});
    engine::Ref<engine::TextMesh> mesh = hit->GetComponentInChildren<engine::TextMesh>();
    // Grows to full size in 0.4 s, then shrinks and fades in 0.3 s; the 0.7 s together fit within
    // the one second after which ShowShow has the object removed.
    engine::Tweens::Scale(t, 1.f, 0.4f)
        .SetTarget(hit)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([t, hit, mesh] {
            engine::Tweens::Scale(t, 0.f, 0.3f).SetTarget(hit).SetEase(engine::Ease::InBack);
            if (engine::TextMesh* m = mesh.get())
                engine::Tweens::To([m] { return m->color.a; }, [m](float a) { m->color.a = a; }, 0.f, 0.3f)
                    .SetTarget(m);
        });
}

void StickMan::Die() {
    LevelBonus* fight = Fight();
    for (auto& joint : hingeJoints)
        if (joint) joint->SetBreakForce(0);
    if (isBot) {
        // Taken out of the list at once, so that loops over the fighters during the half second
        // before BotDeathStep pass the fallen bot by.
        if (fight)
            std::erase_if(fight->sticMans,
                          [this](const engine::Ref<StickMan>& s) { return s.get() == this; });
        if (fight && Mode() == UIController::GAME_MODE::ENDLESS) fight->CountKill();
        engine::Ref<StickMan> self = this;
        // Hosted by the fight: the bot's own object is gone when the step runs.
        engine::Component* host = fight ? static_cast<engine::Component*>(fight) : this;
        TaskUtil::Delay(
            host,
            [self] {
                if (self) self->BotDeathStep();
            },
            0.5f);
        return;
    }
    if (GameController* game = Game()) {
        if (Mode() == UIController::GAME_MODE::ENDLESS)
            game->DoLoseEndless();
        else if (Mode() == UIController::GAME_MODE::LEVEL)
            game->DoLoseBonus();
    }
    scene().Destroy(gameObject(), 1);
}

void StickMan::BotDeathStep() {
    scene().Destroy(gameObject());
    LevelBonus* fight = Fight();
    // A fight already lost (the player fell too) brings no new bot to fight behind its result.
    if (fight && fight->IsLose()) return;
    if (Mode() == UIController::GAME_MODE::ENDLESS) {
        if (fight) fight->SpawnBotEndLess();
    } else if (Mode() == UIController::GAME_MODE::LEVEL && fight) {
        // aliveBots still counts the fallen bot while SpawnBot runs. After that 3 becomes 2 and
        // the fight goes on, or 1 becomes 0 and it is won.
        fight->SpawnBot();
        fight->aliveBots -= 1;
        if (fight->aliveBots <= 0) fight->Win();
    }
    // DealDmg sets firstSpawn at a death, so the bots now in the list get their physics switched
    // on here.
    if (fight && fight->firstSpawn)
        for (auto& fighter : fight->sticMans)
            if (fighter && fighter->isBot) fighter->ActiveRigidBody();
}

void StickMan::UpdateHealth(int health, int maxHealth) {
    if (healthText) healthText->text = std::to_string(health);
    if (bar) {
        // The cast keeps this from being a whole-number division: 30 of 100 gives 0.3, not 0. A
        // maximum of 0 gives an empty bar instead of a division by zero.
        float fill = maxHealth != 0 ? std::clamp(static_cast<float>(health) / maxHealth, 0.f, 1.f) : 0.f;
        engine::Vec3 s = bar->localScale();
        bar->SetLocalScale({fill, s.y, s.z});
    }
}

float StickMan::BarFill() const {
    return bar ? bar->localScale().x : 0.f;
}

void StickMan::ClickBuyHealth(int value) {
    // At 50 of 100 a heal of 30 gives 80 of 100; at 90 of 100 it gives 120 of 120.
    HP += value;
    // A heal past the maximum raises it; one below it never lowers it (fighters start above 100 too).
    maxHP = std::max(maxHP, HP);
    if (isBot) return;
    GameController* game = Game();
    if (LevelBonus* fight = Fight(); fight && game)
        for (auto& fighter : fight->sticMans)
            if (fighter && !fighter->isBot && fighter->CameraFollow)
                game->SpawnHealth(fighter->CameraFollow->position());
    UpdateHealth(HP, maxHP);
}

void StickMan::SetEffects(bool shown) {
    for (auto& effect : Effectx2Damage)
        if (effect) effect->SetActive(shown);
}

void StickMan::ClickBuyDamage(int value) {
    if (isBot) return;
    for (auto& part : stickManParts) {
        if (!part) continue;
        // Added here and subtracted in EndBoost, not restored from a saved value, so overlapping
        // boosts add up and unwind: from power 10, two boosts of 5 give 20, then 15, then 10.
        part->power += value;
        SetEffects(true);
        StartSequence(EndBoost(part, value));
    }
}

// The boost runs on fight time: an ad or a popup over the fight does not use it up.
engine::Sequence StickMan::EndBoost(engine::Ref<StickManPartLvBonus> part, int value) {
    co_await LevelBonus::FightSeconds(BoostSeconds);
    // The part may have been destroyed during the wait, so the reference is tested again.
    if (part) part->power -= value;
    SetEffects(false);
}

void StickMan::ActiveRigidBody() {
    for (auto& body : rigidbodies2D)
        if (body) body->SetSimulated(true);
}

void StickMan::StopRigidbody() {
    for (auto& body : rigidbodies2D)
        if (body) body->SetVelocity({0, 0});
}

void StickMan::PlayFace(const std::vector<std::string>& names, bool watchCompletion) {
    if (!_HeadAnim || names.empty() || !_HeadAnim->IsReady()) return;
    // The old entry's listener goes first; left in place, it could clear currentTrackEntry and
    // completionId_ after they had come to describe the new animation.
    if (currentTrackEntry && completionId_ != 0) currentTrackEntry->Complete.Remove(completionId_);
    completionId_ = 0;
    const std::string& name =
        names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
    currentTrackEntry = _HeadAnim->SetAnimation(0, name, false);
    if (watchCompletion && currentTrackEntry) {
        engine::Ref<StickMan> self = this;
        completionId_ = currentTrackEntry->Complete.Add([self](engine::TrackEntry&) {
            if (!self) return;
            self->currentTrackEntry.reset();
            self->completionId_ = 0;
        });
    }
}

void StickMan::ShowAnimIdle() {
    PlayFace(IdleAnim, false);
}

void StickMan::ShowAnimHit() {
    PlayFace(HitAnim, true);
}

ENGINE_REGISTER_COMPONENT(StickMan)

}  // namespace game
