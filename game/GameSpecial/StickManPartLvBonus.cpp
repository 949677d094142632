/*
 * Turns contacts between opposite sides into damage, effects and a push. OnCollisionEnter compares
 * the two parts' power and raises the damage events that the fighters listen to. When this part is
 * the weaker it also starts the signs of the hit: a colour flash, a bone shown briefly and a hit
 * face on the fighter. Each of the three handles overlapping hits, the flash by a flag and the
 * other two by a kept sequence handle. Once the fight is won or lost, contacts do nothing.
 */
#include "game/GameSpecial/StickManPartLvBonus.h"

#include <cmath>

#include "engine/physics/Collision2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/GameController/GameController.h"
#include "game/GameSpecial/LevelBonus.h"
#include "game/GameSpecial/StickMan.h"
#include "game/Player/StickManPart.h"
#include "game/Player/Tags.h"
#include "game/Sound/SoundManager.h"

namespace game {
namespace {

// False when there is no game controller or no current fight, so contacts are still handled then.
bool FightDecided() {
    GameController* game = GameController::instance.get();
    LevelBonus* level = game ? game->CurrentLevelBonus.get() : nullptr;
    return level && (level->IsWin() || level->IsLose());
}

bool IsPlayer(const std::string& tag) {
    return tag == Tags::StickMan;
}

bool IsBot(const std::string& tag) {
    return tag == Tags::StickManAi;
}

}  // namespace

void StickManPartLvBonus::Awake() {
    if (!_sprite) _sprite = gameObject()->GetComponent<engine::SpriteRenderer>();
    // The player wears the shop's skin; a bot keeps its template's own colour, so the two sides tell apart
    // at a glance.
    if (_sprite && !IsBot(tag())) _sprite->color = StickManPart::SkinColor();
    if (!stickMan) stickMan = gameObject()->GetComponentInParent<StickMan>();
}

void StickManPartLvBonus::Start() {
    // A held weapon without a body of its own moves with the hand's body.
    rb2d = gameObject()->GetComponentInParent<engine::RigidBody2D>();
    // Looked up on this object alone, unlike rb2d, so a weapon without a body leaves the settings
    // of the hand's body as they are.
    if (engine::RigidBody2D* own = gameObject()->GetComponent<engine::RigidBody2D>()) {
        own->SetMass(1);
        own->SetLinearDrag(0.5f);
        own->SetAngularDrag(1);
    }
}

engine::Vec2 StickManPartLvBonus::BodyPosition() const {
    engine::Vec3 p = transform()->position();
    return {p.x, p.y};
}

void StickManPartLvBonus::OnCollisionEnter(const engine::Collision2D& collision) {
    if (FightDecided()) return;
    engine::SceneObject* otherObject = collision.gameObject();
    if (!otherObject) return;
    const std::string& mine = tag();
    const std::string& theirs = otherObject->tag();
    // Only a player tag against a bot tag passes; parts of one side and the scenery are ignored.
    if (!((IsPlayer(mine) && IsBot(theirs)) || (IsBot(mine) && IsPlayer(theirs)))) return;

    // The tag alone does not make the other object a part. When this is null a bot part still
    // raises the knockback, but no damage, effects or push follow.
    StickManPartLvBonus* other = otherObject->GetComponent<StickManPartLvBonus>();
    SoundManager* sound = SoundManager::instance.get();
    if (other) {
        if (sound) sound->BodyHit();
        if (OnSlowMotion.HasHandlers()) OnSlowMotion.Raise();
    }
    if (IsBot(mine) && OnKnockback.HasHandlers()) {
        engine::Vec2 v = rb2d ? rb2d->velocity() : engine::Vec2{};
        // The speed over 100 gives the seconds: 50 with a multiplier of 1 stops the steering for
        // 0.5 s. Without a body the speed counts as 0.
        OnKnockback.Raise(std::sqrt(v.x * v.x + v.y * v.y) / 100.f * knockBackMultiplies);
    }
    if (!other) return;

    const engine::Vec2 contact = collision.contactCount > 0 ? collision.contacts[0].point : BodyPosition();
    const engine::Vec3 point{contact.x, contact.y, 0};
    GameController* game = GameController::instance.get();
    if (power < other->power) {
        if (game) game->SpawnBoob(point);
        // Power 3 against 10 takes 7, or 14 on a head, and just the event of this part's own side
        // is raised.
        dmg = other->power - power;
        if (_isHead) {
            dmg *= 2;
            if (game) game->SpawnShowtextHit(point);
        }
        if (IsBot(mine) && OnDealDmgBot.HasHandlers()) OnDealDmgBot.Raise(dmg);
        if (IsPlayer(mine) && OnDealDmgPlayer.HasHandlers()) OnDealDmgPlayer.Raise(dmg);
        ShowDamage();
        StartShowBone(_hitBlinkTime);
        StartShowAnimHit(HitFaceSeconds);
        if (sound) sound->Dau();
    } else {
        if (_isHead) {
            if (OnDealDmgPlayer.HasHandlers()) OnDealDmgPlayer.Raise(power);
            if (OnDealDmgBot.HasHandlers()) OnDealDmgBot.Raise(power);
        }
        if (game) game->SpawnSmoke(point);
    }
    if (engine::RigidBody2D* body = other->rb2d.get()) {
        engine::Vec2 d = other->BodyPosition() - BodyPosition();
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // The unit direction from this part to the other. Centres that coincide give a zero
        // vector, hence no push rather than a division by zero.
        engine::Vec2 u = length > 0.00001f ? engine::Vec2{d.x / length, d.y / length} : engine::Vec2{};
        const float impulse = KnockbackImpulse * knockBackMultiplies;
        body->AddForce({u.x * impulse, u.y * impulse}, engine::ForceMode2D::Impulse);
    }
}

void StickManPartLvBonus::ShowDamage() {
    // A hit during a fade starts no new flash: a bot's colour read halfway through would be taken
    // for its resting colour, and the part would stay tinted.
    if (_isFadeColor || !_sprite) return;
    // Back to what the part wore before the hit: the skin on the player, a bot's own colour (or its
    // endless tint) on a bot.
    const engine::Color rest = IsBot(tag()) ? _sprite->color : StickManPart::SkinColor();
    _sprite->color = _damageColor;
    TweenSpriteColor(_damageColor, rest, _hitFadeTime);
}

void StickManPartLvBonus::TweenSpriteColor(engine::Color, engine::Color to, float seconds) {
    engine::SpriteRenderer* sprite = _sprite.get();
    if (!sprite) return;
    _isFadeColor = true;
    engine::Ref<StickManPartLvBonus> self = this;
    engine::Tweens::To([sprite] { return sprite->color; }, [sprite](engine::Color c) { sprite->color = c; },
                       to, seconds)
        .SetTarget(sprite)
        .OnComplete([self] {
            if (self) self->_isFadeColor = false;
        });
}

void StickManPartLvBonus::StartShowBone(float seconds) {
    if (!_boneSprite) return;
    // Stopping the earlier reveal drops its pending hide. At 0.5 s per reveal, a second hit after
    // 0.3 s keeps the bone out until 0.8 s; otherwise it would vanish at 0.5 s.
    if (boneReveal_) StopSequence(boneReveal_);
    boneReveal_ = StartSequence(ShowBone(seconds));
}

engine::Sequence StickManPartLvBonus::ShowBone(float seconds) {
    if (_boneSprite) _boneSprite->gameObject()->SetActive(true);
    co_await engine::WaitSeconds{seconds};
    if (_boneSprite) _boneSprite->gameObject()->SetActive(false);
    // Cleared at the end, so that the next hit does not try to stop a sequence that has already
    // finished.
    boneReveal_ = {};
}

void StickManPartLvBonus::StartShowAnimHit(float seconds) {
    if (!stickMan) return;
    // Without this, an earlier hit's return to the idle face would cut the new hit face short.
    if (hitFace_) StopSequence(hitFace_);
    hitFace_ = StartSequence(ShowAnimHit(seconds));
}

engine::Sequence StickManPartLvBonus::ShowAnimHit(float seconds) {
    if (stickMan) stickMan->ShowAnimHit();
    co_await engine::WaitSeconds{seconds};
    if (stickMan) stickMan->ShowAnimIdle();
    hitFace_ = {};
}

ENGINE_REGISTER_COMPONENT(StickManPartLvBonus)

}  // namespace game
