#pragma once
// One body part of the player's ragdoll, and the rule of the game: while the part touches a hazard its
// joint becomes breakable (how easily depends on the hazard and on the stiffness setting), and the level
// is won when a joint breaks or a part reaches fire. Around the rule: a red flash fading back to the skin
// colour, a glimpse of the bone, blood, a camera shake scaled by the vibration setting, sounds, and the
// hat flying off when the head comes loose.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sequence/Sequence.h"

namespace game {

class LevelContent;

class StickManPart : public engine::Component {
  public:
    // Break force per touch, times the stiffness setting.
    static constexpr float TrapBreakForce = 800;
    static constexpr float DieBreakForce = 550;
    static constexpr float HeoBreakForce = 250;
    static constexpr float HeoAreaBreakForce = 3;
    // The head's skeleton slot that shows the worn hat.
    static constexpr const char* HatSlot = "hat-shop";
    static constexpr float HatFlightImpulse = 100;

    // The level of this ragdoll; the level around the part when the template leaves it unset.
    engine::Ref<LevelContent> lvMe;
    // Holds this part to its neighbour; a part without one ignores every contact.
    engine::Ref<engine::HingeJoint2D> joint;
    engine::Ref<engine::SceneObject> blood;  // switched on when the joint breaks
    bool _isHead = false;                    // wears the hat; cleared once the hat has flown
    engine::Ref<engine::SkeletonAnimation> _skeltonAnimation;
    engine::Ref<engine::Transform> HatPosition;  // where the loose hat appears
    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Color _color;
    engine::Color _damageColor{188 / 255.f, 46 / 255.f, 46 / 255.f, 1};
    engine::Ref<engine::SpriteRenderer> _boneSprite;  // optional: shown briefly on a hit
    float _hitBlinkTime = 0.5f;
    float _hitFadeTime = 2.0f;
    bool _isFadeColor = false;

    void SetJointBreakForce(float force);
    // Flashes the damage colour and fades back to the skin colour; ignored while a fade runs.
    void ShowDamage();
    // Shows the bone for `hitBlinkTime` seconds, replacing a reveal that is still running.
    void StartShowBone(float hitBlinkTime);
    void TweenSpriteColor(engine::Color from, engine::Color to, float duration);
    // An impulse of `magnitude` in a random direction.
    static void AddRandomForce(engine::RigidBody2D* body, float magnitude);

    // The equipped skin's colour and the template of the equipped hat's loose copy (empty: none).
    static engine::Color SkinColor();
    static std::string HatTemplatePath();

    void Awake() override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;
    void OnCollisionStay(const engine::Collision2D& collision) override;
    void OnTriggerEnter(engine::Collider2D* other) override;
    void OnJointBreak(engine::Joint2D* broken) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("lvMe", &StickManPart::lvMe);
        f.Field("joint", &StickManPart::joint);
        f.Field("blood", &StickManPart::blood);
        f.Field("_isHead", &StickManPart::_isHead);
        f.Field("_skeltonAnimation", &StickManPart::_skeltonAnimation);
        f.Field("HatPosition", &StickManPart::HatPosition);
        f.Field("_damageColor", &StickManPart::_damageColor);
        f.Field("_boneSprite", &StickManPart::_boneSprite);
        f.Field("_hitBlinkTime", &StickManPart::_hitBlinkTime);
        f.Field("_hitFadeTime", &StickManPart::_hitFadeTime);
        f.Method("ShowDamage", &StickManPart::ShowDamage);
    }

  private:
    void OnHazardContact(const std::string& tag);
    // The stiffness setting, read again only after it was changed.
    float Stiffness();
    void LoseHat();
    engine::Sequence ShowBone(float hitBlinkTime);

    engine::SequenceHandle boneReveal_;
    float stiffness_ = 0;
    unsigned stiffnessRevision_ = 0;  // 0: not read yet
};

}  // namespace game
