#pragma once
// A fighter of the fight modes, the player's or a bot: hit points with a health bar over its head, the
// face animations, the boosters and death. Damage reaches it through its side's static event, so every
// live fighter of a side takes it; after a hit it cannot be hurt again for `dealDmgCD` seconds.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/sequence/Sequence.h"

namespace game {

class StickManPartLvBonus;

class StickMan : public engine::Component {
  public:
    static constexpr float BoostSeconds = 7;

    std::vector<engine::Ref<engine::HingeJoint2D>> hingeJoints;
    std::vector<engine::Ref<engine::RigidBody2D>> rigidbodies2D;
    std::vector<engine::Ref<StickManPartLvBonus>> stickManParts;  // hit numbers appear on the first
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    std::vector<engine::Ref<engine::SceneObject>> weaponBotEndLess;
    engine::Ref<engine::Transform> CameraFollow;
    bool isBot = false;
    int HP = 100;
    int maxHP = 100;
    bool canTakeDamage = true;
    float dealDmgCD = 0.2f;
    // The bar is drawn in the world above the fighter: `bar` is the fill's pivot at its left end, filled by
    // its x scale; `healthBarRoot` follows `CameraFollow` upright.
    engine::Ref<engine::Transform> bar;
    engine::Ref<engine::Transform> healthBarRoot;
    engine::Vec3 healthBarOffset{0, 1.1f, 0};
    engine::Ref<engine::TextMesh> healthText;
    bool isDead = true;  // true while alive
    std::string EffectShowHit;
    std::vector<engine::Ref<engine::SceneObject>> Effectx2Damage;
    std::vector<engine::Ref<engine::SceneObject>> WeaponRandom;
    engine::Ref<engine::SkeletonAnimation> _HeadAnim;
    std::vector<std::string> IdleAnim;
    std::vector<std::string> HitAnim;
    engine::TrackEntryPtr currentTrackEntry;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void DealDmg(int value);
    void UpdateHealth(int health, int maxHealth);
    void ClickBuyHealth(int value);
    void ClickBuyDamage(int value);
    void ActiveRigidBody();
    void StopRigidbody();
    void ShowAnimIdle();
    void ShowAnimHit();
    // The health fill as last drawn, 0..1.
    float BarFill() const;

    template <class F>
    static void Describe(F& f) {
        f.Field("hingeJoints", &StickMan::hingeJoints);
        f.Field("rigidbodies2D", &StickMan::rigidbodies2D);
        f.Field("stickManParts", &StickMan::stickManParts);
        f.Field("spriteRenderers", &StickMan::spriteRenderers);
        f.Field("weaponBotEndLess", &StickMan::weaponBotEndLess);
        f.Field("CameraFollow", &StickMan::CameraFollow);
        f.Field("isBot", &StickMan::isBot);
        f.Field("HP", &StickMan::HP);
        f.Field("dealDmgCD", &StickMan::dealDmgCD);
        f.Field("bar", &StickMan::bar);
        f.Field("healthBarRoot", &StickMan::healthBarRoot);
        f.Field("healthBarOffset", &StickMan::healthBarOffset);
        f.Field("healthText", &StickMan::healthText);
        f.Field("EffectShowHit", &StickMan::EffectShowHit);
        f.Field("Effectx2Damage", &StickMan::Effectx2Damage);
        f.Field("WeaponRandom", &StickMan::WeaponRandom);
        f.Field("_HeadAnim", &StickMan::_HeadAnim);
    }

  private:
    void Die();
    void BotDeathStep();
    void ShowHitNumber(int value);
    void PlayFace(const std::vector<std::string>& names, bool watchCompletion);
    void SetEffects(bool shown);
    engine::Sequence Cooldown();
    engine::Sequence EndBoost(engine::Ref<StickManPartLvBonus> part, int value);

    int damageHandler_ = 0;
    uint32_t completionId_ = 0;
};

}  // namespace game
