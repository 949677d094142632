/*
 * Steers a bot by adding velocity to its body at intervals. Update gates and times each push,
 * Steer picks its direction from the enabled tactics, and Strike adds a punch with the bot's own
 * strongest part when the player is near. A static knockback event suspends all of this for a
 * while; since Steer is not called then, its attack, dodge and detour timers stand still too.
 */
#include "game/GameSpecial/EnemyFollow.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/GameSpecial/BotTactics.h"
#include "game/GameSpecial/GameSpecial.h"
#include "game/GameSpecial/StickMan.h"
#include "game/GameSpecial/StickManPartLvBonus.h"
#include "game/UI/Popup/UIController.h"

namespace game {

void EnemyFollow::OnEnable() {
    // A handler id of 0 means not subscribed; the check keeps one bot from being added twice and
    // handling each knockback twice.
    if (knockbackHandler_ != 0) return;
    engine::Ref<EnemyFollow> self = this;
    // The event is static and can outlive this component, so the handler goes through a reference
    // and tests it.
    knockbackHandler_ = StickManPartLvBonus::OnKnockback.Add([self](float duration) {
        if (self) self->KnockBackTimeOut(duration);
    });
}

void EnemyFollow::OnDisable() {
    if (knockbackHandler_ != 0) StickManPartLvBonus::OnKnockback.Remove(knockbackHandler_);
    knockbackHandler_ = 0;
}

void EnemyFollow::Start() {
    rb = gameObject()->GetComponent<engine::RigidBody2D>();
}

void EnemyFollow::Update() {
    if (isKnockingBack || isOpenUi || !GameSpecial::IsGameReady()) return;
    const float dt = engine::Time::deltaTime();
    checkTimer += dt;
    // Once speed equals phaseTwoSpeed this test fails for good, so regained hit points do not undo
    // the change. With maxHP 100 and phaseTwoBelow 0.5, the switch comes below 50, not at 50.
    if (phaseTwoBelow > 0 && phaseTwoSpeed > speed) {
        // The second phase: hurt past the mark, the bot comes on faster for the rest of the fight.
        StickMan* self = gameObject()->GetComponentInParent<StickMan>();
        if (self && self->maxHP > 0 && self->HP < self->maxHP * phaseTwoBelow) speed = phaseTwoSpeed;
    }
    if (runTimeSpeed < speed) {
        // Half the full speed is gained per second: at speed 9 that is 4.5 a second, so 2 s from
        // rest. After the second phase begins the ramp continues from the current value instead of
        // jumping.
        runTimeSpeed += dt * speed * 0.5f;
        if (runTimeSpeed >= speed) runTimeSpeed = speed;
    }
    if (checkTimer < checkInterval) return;
    // The time actually passed, which can exceed checkInterval on a slow frame; Steer counts its
    // timers down by this.
    const float elapsed = checkTimer;
    checkTimer = 0;
    // A bot still outside the simulation would keep the pushes and leap when it wakes.
    if (!playerBody || !rb || !rb->simulated()) return;
    engine::Vec3 me = transform()->position();
    engine::Vec3 body = playerBody->position();
    const float dx = body.x - me.x, dy = body.y - me.y;
    // The distance is taken to the player's body, whichever point is then aimed at. At the default
    // radius of 2, a bot 3 units away aims at playerTop and one 1 unit away at playerBottom.
    currentTaget = std::sqrt(dx * dx + dy * dy) > changeTargetRadius ? playerTop : playerBottom;
    if (!currentTaget) return;
    engine::Vec3 aim = currentTaget->position();
    const engine::Vec2 u = Steer({me.x, me.y}, {aim.x, aim.y}, elapsed);
    // A zero direction means resting or already at the target; it also skips the strike.
    if (u.x == 0 && u.y == 0) return;
    rb->AddVelocity({u.x * runTimeSpeed, u.y * runTimeSpeed});
    if (strikeRadius > 0 && !resting_ && std::sqrt(dx * dx + dy * dy) < strikeRadius)
        Strike({body.x, body.y});
}

// On equal power the first part found wins. Null when the fighter has no parts. parts_ is shared
// by the calls for the player and for the bot itself, so only the returned pointer may be kept
// between them.
StickManPartLvBonus* EnemyFollow::Strongest(StickMan& fighter) {
    StickManPartLvBonus* best = nullptr;
    parts_.clear();  // a kept buffer: steering allocates nothing once the fight runs
    fighter.gameObject()->GetComponentsInChildren(parts_);
    for (StickManPartLvBonus* part : parts_)
        if (!best || part->power > best->power) best = part;
    return best;
}

// The order sets the priority: resting beats dodging, dodging beats a detour, and a detour beats
// the flank or plain aim point.
engine::Vec2 EnemyFollow::Steer(engine::Vec2 me, engine::Vec2 aim, float elapsed) {
    engine::Vec2 target = aim;
    StickManPartLvBonus* danger = playerFighter ? Strongest(*playerFighter) : nullptr;
    BotView view{me, aim, aim, {}};
    if (playerBody) view.player = {playerBody->position().x, playerBody->position().y};
    if (danger && playerBody) {
        const engine::Vec3 weapon = danger->transform()->position();
        view.danger = {weapon.x, weapon.y};
        if (danger->rb2d) view.dangerVelocity = danger->rb2d->velocity();
        if (avoidRadius > 0) target = BotTactics::FlankPoint(view, avoidRadius, flankBehind);
    }
    if (attackSeconds > 0 && !phaseStarted_) {
        // A fight opens with an attack.
        phaseStarted_ = true;
        // With attackSeconds 3 and restSeconds 1, the bot pushes for 3 s, stands for 1 s and
        // repeats. The countdown sits in the condition below, so it runs once per call after this
        // first one.
        phaseLeft_ = attackSeconds;
    } else if (attackSeconds > 0 && (phaseLeft_ -= elapsed) <= 0) {
        resting_ = !resting_;
        phaseLeft_ = resting_ ? restSeconds : attackSeconds;
    }
    // Catching its breath after an attack: no steering, no dodging, open to a counter.
    if (resting_) return {};
    dodgeWait_ -= elapsed;
    if (dodgeLeft_ > 0) {
        dodgeLeft_ -= elapsed;
        return dodgeDirection_;
    }
    if (danger && dodgeRadius > 0 && dodgeWait_ <= 0 &&
        BotTactics::Threatened(view, dodgeRadius, dodgeSpeed)) {
        dodgeDirection_ = BotTactics::DodgeDirection(view);
        dodgeLeft_ = dodgeSeconds;
        // The cooldown starts with the dodge and runs during it: at the defaults of 0.3 and 1.5 s,
        // about 1.2 s pass between the end of one dodge and the next.
        dodgeWait_ = dodgeCooldown;
        return dodgeDirection_;
    }
    if (stuckSeconds > 0) {
        const float distance = std::sqrt((view.player.x - me.x) * (view.player.x - me.x) +
                                         (view.player.y - me.y) * (view.player.y - me.y));
        if (detourLeft_ > 0) {
            detourLeft_ -= elapsed;
            return detourDirection_;
        }
        // Only a gain of more than half a unit counts as headway, so jitter does not reset the
        // timer: with closest_ at 6, a distance of 5.6 is ignored and 5.4 is accepted.
        if (distance < closest_ - 0.5f) {
            closest_ = distance;
            sinceCloser_ = 0;
        } else if ((sinceCloser_ += elapsed) > stuckSeconds) {
            // Each detour tries the other side: one of them leads round the platform.
            detourDirection_ = BotTactics::DetourDirection(view, detourSide_);
            detourSide_ = -detourSide_;
            detourLeft_ = detourSeconds;
            sinceCloser_ = 0;
            // Forgets the old best, so the first check after the detour sets a new baseline even
            // if the bot ended up further away.
            closest_ = 1e9f;
            return detourDirection_;
        }
    }
    const float ax = target.x - me.x, ay = target.y - me.y;
    const float length = std::sqrt(ax * ax + ay * ay);
    if (length <= 0.00001f) return {};
    return {ax / length, ay / length};
}

// Aims from the part itself, not from the bot's body, and adds to the part's velocity on every
// push made within range.
void EnemyFollow::Strike(engine::Vec2 player) {
    StickMan* self = gameObject()->GetComponentInParent<StickMan>();
    StickManPartLvBonus* fist = self ? Strongest(*self) : nullptr;
    if (!fist || !fist->rb2d) return;
    const engine::Vec3 at = fist->transform()->position();
    const float dx = player.x - at.x, dy = player.y - at.y, length = std::sqrt(dx * dx + dy * dy);
    if (length > 0.00001f) fist->rb2d->AddVelocity({dx / length * strikeSpeed, dy / length * strikeSpeed});
}

void EnemyFollow::KnockBackTimeOut(float duration) {
    // A new knockback replaces the running wait; otherwise the older one would end the pause
    // early. A 0.5 s knockback arriving 0.3 s into another ends at 0.8 s.
    if (knockBackCO) StopSequence(knockBackCO);
    isKnockingBack = true;
    knockBackCO = StartSequence(KnockBackTimeOutCO(duration));
}

engine::Sequence EnemyFollow::KnockBackTimeOutCO(float duration) {
    co_await engine::WaitSeconds{duration};
    isKnockingBack = false;
    knockBackCO = {};
}

ENGINE_REGISTER_COMPONENT(EnemyFollow)

}  // namespace game
