#pragma once
// One body part (or held weapon) of a fighter. When a player part meets a bot part, the weaker one takes
// the difference of powers scaled by how fast the stronger part struck (twice on a head), a head that meets
// an equal or weaker part hurts both sides by its power, and both parts push each other apart. Damage goes to
// a side through the static events, never to one fighter.
#include "engine/physics/RigidBody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequence/Sequence.h"
#include "game/GameSpecial/StaticEvent.h"

namespace game {

class StickMan;

class StickManPartLvBonus : public engine::Component {
  public:
    static constexpr float KnockbackImpulse = 70;
    static constexpr float HitFaceSeconds = 0.7f;
    // The speed (units per second, toward the part it meets) at which a stronger part deals the whole
    // difference of powers; slower blows deal less, faster ones more, up to `MostStrikeScale` times.
    static constexpr float FullStrikeSpeed = 15;
    static constexpr float MostStrikeScale = 2;

    static inline StaticEvent<float> OnKnockback;  // bots stop steering for that many seconds
    static inline StaticEvent<> OnSlowMotion;
    static inline StaticEvent<int> OnDealDmgPlayer;
    static inline StaticEvent<int> OnDealDmgBot;

    engine::Ref<StickMan> stickMan;
    engine::Ref<engine::SpriteRenderer> _sprite;
    int dmg = 0;  // the last damage this part took
    engine::Color _damageColor{0.9529412f, 0.09411765f, 0.09411765f, 1};
    engine::Ref<engine::SpriteRenderer> _boneSprite;
    float _hitBlinkTime = 0.5f;
    float _hitFadeTime = 2;
    bool _isHead = false;
    float knockBackMultiplies = 1;
    engine::Ref<engine::RigidBody2D> rb2d;
    int power = 0;
    bool _isFadeColor = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;

    void ShowDamage();
    void StartShowBone(float seconds);
    void StartShowAnimHit(float seconds);
    void TweenSpriteColor(engine::Color from, engine::Color to, float seconds);

    template <class F>
    static void Describe(F& f) {
        f.Field("stickMan", &StickManPartLvBonus::stickMan);
        f.Field("_sprite", &StickManPartLvBonus::_sprite);
        f.Field("_damageColor", &StickManPartLvBonus::_damageColor);
        f.Field("_boneSprite", &StickManPartLvBonus::_boneSprite);
        f.Field("_hitBlinkTime", &StickManPartLvBonus::_hitBlinkTime);
        f.Field("_hitFadeTime", &StickManPartLvBonus::_hitFadeTime);
        f.Field("_isHead", &StickManPartLvBonus::_isHead);
        f.Field("knockBackMultiplies", &StickManPartLvBonus::knockBackMultiplies);
        f.Field("power", &StickManPartLvBonus::power);
    }

    // The share of the difference of powers a blow of `striker` deals: its speed toward the struck part
    // (along `towardMe`, or its whole speed when that is zero) over `FullStrikeSpeed`, at most
    // `MostStrikeScale`.
    static float StrikeScale(const StickManPartLvBonus& striker, engine::Vec2 towardMe);
    engine::Vec2 strikeVelocity() const { return strikeVelocity_; }
    void SetStrikeVelocity(engine::Vec2 v) { strikeVelocity_ = v; }

  private:
    engine::Sequence ShowBone(float seconds);
    engine::Sequence ShowAnimHit(float seconds);
    engine::Vec2 BodyPosition() const;

    engine::SequenceHandle boneReveal_;
    engine::SequenceHandle hitFace_;
    engine::Vec2 strikeVelocity_{};  // the part's velocity as the physics step began
};

}  // namespace game
