/*
 * Turns hazard contacts into joint break limits, and a broken joint into a won level. A contact's
 * tag selects a base force, which is scaled by the cached stiffness and written to the joint;
 * physics then decides whether it snaps and reports back through OnJointBreak. Fire bypasses that
 * limit and wins directly. The colour flash and the bone reveal run beside this, guarded by
 * _isFadeColor and boneReveal_ because contacts can repeat faster than the effects finish.
 */
#include "game/Player/StickManPart.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/resources/Templates.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/Camera/ShakeSceneObject.h"
#include "game/GameController/TaskUtil.h"
#include "game/Level/LevelContent.h"
#include "game/Player/Tags.h"
#include "game/Shop/ShopPopup.h"
#include "game/Sound/SoundManager.h"
#include "game/Utils/SectionSettings.h"

namespace game {
namespace {

// The vibration setting scales the first number and the base is added: at 1 a break gives 0.57, at
// 0 it still gives 0.07.
constexpr float kBreakShake = 0.5f, kBreakShakeBase = 0.07f, kBreakShakeStrength = 0.3f;
constexpr float kFireShake = 0.15f, kFireShakeBase = 0.08f, kFireShakeStrength = 0.1f;

}  // namespace

engine::Color StickManPart::SkinColor() {
    ShopPopup* shop = ShopPopup::Current();
    // Without a shop or an equipped skin the part falls back to white.
    ShopSkinItem* skin = shop ? shop->EquippedSkin() : nullptr;
    return skin ? skin->Data.SkinColor : engine::Color::White();
}

std::string StickManPart::HatTemplatePath() {
    ShopPopup* shop = ShopPopup::Current();
    ShopHatItem* hat = shop ? shop->EquippedHat() : nullptr;
    return hat ? hat->Data.HatTemplatePath : std::string();
}

void StickManPart::Awake() {
    if (!lvMe) lvMe = gameObject()->GetComponentInParent<LevelContent>();
    _sprite = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (_sprite) {
        _sprite->color = SkinColor();
        _color = _sprite->color;
    }
}

void StickManPart::SetJointBreakForce(float force) {
    if (joint) joint->SetBreakForce(force);
}

void StickManPart::OnCollisionEnter(const engine::Collision2D& collision) {
    OnHazardContact(collision.gameObject()->tag());
}

void StickManPart::OnCollisionStay(const engine::Collision2D& collision) {
    OnHazardContact(collision.gameObject()->tag());
}

// Shared by enter and stay, so the limit is written again for as long as contact lasts. With
// several hazards touching, the last one reported sets it.
void StickManPart::OnHazardContact(const std::string& tag) {
    float breakForce;
    if (tag == Tags::Trap)
        breakForce = TrapBreakForce;
    else if (tag == Tags::Die)
        breakForce = DieBreakForce;
    else if (tag == Tags::Heo)
        breakForce = HeoBreakForce;
    else
        return;
    if (!joint) return;
    // A lower limit breaks more easily: at stiffness 0.5 a Trap gives 400 and a Heo 125.
    SetJointBreakForce(Stiffness() * breakForce);
    ShowDamage();
}

float StickManPart::Stiffness() {
    // Stay contacts arrive repeatedly, so comparing revisions spares a settings read on each of
    // them.
    if (stiffnessRevision_ != SectionSettings::StiffnessRevision()) {
        stiffness_ = SectionSettings::StiffnessSlider();
        stiffnessRevision_ = SectionSettings::StiffnessRevision();
    }
    return stiffness_;
}

void StickManPart::OnTriggerEnter(engine::Collider2D* other) {
    if (!joint || other == nullptr) return;
    const std::string& tag = other->gameObject()->tag();
    if (tag == Tags::Heo) {
        SetJointBreakForce(Stiffness() * HeoAreaBreakForce);
        ShowDamage();
    } else if (tag == Tags::Fire) {
        // Only the effects depend on the two sprites; the win below happens without them.
        if (_boneSprite && _sprite) {
            ShowDamage();
            StartShowBone(_hitBlinkTime);
            ShakeSceneObject::Shake(SectionSettings::VibrateSlider() * kFireShake + kFireShakeBase,
                                    kFireShakeStrength);
        }
        if (lvMe) lvMe->Win();
    }
}

void StickManPart::OnJointBreak(engine::Joint2D*) {
    ShakeSceneObject::Shake(SectionSettings::VibrateSlider() * kBreakShake + kBreakShakeBase,
                            kBreakShakeStrength);
    SoundManager* sound = SoundManager::instance.get();
    if (sound) sound->BodyHit();
    if (blood) blood->SetActive(true);
    if (_boneSprite) StartShowBone(_hitBlinkTime);
    // An already won level gets neither the second sound nor another win request, though the
    // shake, blood and bone still show.
    if (lvMe && !lvMe->IsWin()) {
        if (sound) sound->Dau();
        // The delayed call captures its own reference and tests it, because the level may be
        // destroyed before the call runs.
        engine::Ref<LevelContent> level = lvMe;
        TaskUtil::Delay(
            this,
            [level] {
                if (level) level->Win();
            },
            0);
    }
    if (_isHead) LoseHat();
}

void StickManPart::LoseHat() {
    // Cleared first, so a later break of this part cannot throw a second hat.
    _isHead = false;
    if (_skeltonAnimation && _skeltonAnimation->IsReady()) _skeltonAnimation->SetAttachment(HatSlot, "");
    const std::string path = HatTemplatePath();
    if (path.empty()) return;
    engine::SceneObject* hat = engine::Templates::Instantiate(path, HatPosition.get());
    if (hat == nullptr) return;
    AddRandomForce(hat->GetComponent<engine::RigidBody2D>(), HatFlightImpulse);
}

void StickManPart::AddRandomForce(engine::RigidBody2D* body, float magnitude) {
    if (body == nullptr) return;
    engine::Vec2 direction = engine::Random::InsideUnitCircle();
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // Normalising gives each throw the same strength: (0.3, 0.4) has length 0.5, becomes (0.6,
    // 0.8), and at magnitude 100 pushes by (60, 80). A draw too close to the centre has no usable
    // direction and gives no push.
    direction = length > 0.00001f ? engine::Vec2{direction.x / length, direction.y / length} : engine::Vec2{};
    body->AddForce({direction.x * magnitude, direction.y * magnitude}, engine::ForceMode2D::Impulse);
}

void StickManPart::ShowDamage() {
    // Without this test, repeated stay contacts would restart the fade and hold the part at the
    // damage colour.
    if (_isFadeColor || !_sprite) return;
    _sprite->color = _damageColor;
    // The skin colour is looked up again here, so a skin equipped since Awake is the one faded to.
    TweenSpriteColor(_damageColor, SkinColor(), _hitFadeTime);
}

void StickManPart::TweenSpriteColor(engine::Color from, engine::Color to, float duration) {
    engine::SpriteRenderer* sprite = _sprite.get();
    if (sprite == nullptr) return;
    _isFadeColor = true;
    engine::Ref<StickManPart> self = this;
    engine::Tweens::To([sprite] { return sprite->color; }, [sprite](engine::Color c) { sprite->color = c; },
                       to, duration)
        .From(from)
        .SetTarget(sprite)
        .OnComplete([self] {
            // The flag is released only on completion, which is what lets the next flash start.
            if (self) self->_isFadeColor = false;
        });
}

void StickManPart::StartShowBone(float hitBlinkTime) {
    if (!_boneSprite) return;
    // The earlier reveal must stop, or its pending hide would cut this one short: with hits at 0
    // and 0.3 seconds and a 0.5 second blink, the bone hides at 0.8, not 0.5.
    if (boneReveal_) StopSequence(boneReveal_);
    boneReveal_ = StartSequence(ShowBone(hitBlinkTime));
}

engine::Sequence StickManPart::ShowBone(float hitBlinkTime) {
    if (_boneSprite) _boneSprite->gameObject()->SetActive(true);
    co_await engine::WaitSeconds{hitBlinkTime};
    if (_boneSprite) _boneSprite->gameObject()->SetActive(false);
    // Dropping the handle keeps the next reveal from stopping a finished sequence.
    boneReveal_ = {};
}

ENGINE_REGISTER_COMPONENT(StickManPart)

}  // namespace game
