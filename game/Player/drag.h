#pragma once
// The player's hand in a puzzle level, one per level template: a touch on any body of the level hangs it
// on an elastic spring whose free end follows the finger, with a line from the finger to the held point.
// The spring's anchor (a kinematic body), its joint and its line are made at the first grab and kept for
// the life of the level; a release only disconnects them.
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/sequence/Sequence.h"
#include "game/Player/balance.h"

namespace game {

class LevelContent;

class drag : public engine::Component {
  public:
    // Loose trap objects ("Trap", "Heo") swing on a soft, undamped spring whatever the elasticity.
    static constexpr float TrapFrequency = 0.6f;
    static constexpr float TrapDampingRatio = 0;
    // The ordinary spring's frequency is Frequency x elasticity setting + this.
    static constexpr float BaseFrequency = 1.75f;
    // The touch probe sees every layer but layer 2, where the hazards' trigger areas live.
    static constexpr int32_t ProbeLayerMask = -5;
    static constexpr float ProbeDistance = 100;
    static constexpr float BalanceDelay = 1.5f;

    float Distance = 0.94f;      // rest length of the spring (world units)
    float DampingRatio = 0.77f;  // for ordinary bodies
    float Frequency = 1.25f;     // Hz, before the elasticity setting
    engine::Ref<balance> Balance;
    // Template of the spring's line: an object whose LineRenderer (with at least two positions) is
    // disabled until a grab shows the copy.
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::SpringJoint2D> m_SpringJoint;
    engine::Ref<engine::LineRenderer> m_SpringRenderer;
    bool isInteracted = false;  // the level has been touched at least once

    void Update() override;
    // Redraws the line of every spring under this object, from its anchor to the held point.
    void UpdatePinnedSpring();

    template <class F>
    static void Describe(F& f) {
        f.Field("Distance", &drag::Distance);
        f.Field("DampingRatio", &drag::DampingRatio);
        f.Field("Frequency", &drag::Frequency);
        f.Field("Balance", &drag::Balance);
        f.Field("lineRenderer", &drag::lineRenderer);
    }

  private:
    void OnFirstTouch();
    // In play, dragging not blocked by the level, and the touch is not on the interface.
    bool GrabAllowed() const;
    // The body under the pointer, through the probe; none for empty space or a collider without a body.
    engine::RaycastHit2D Probe() const;
    void Grab(const engine::RaycastHit2D& hit);
    void CreateSpring();
    void ConfigureSpring(engine::RigidBody2D* body, engine::Vec2 point, float frequency, float dampingRatio);
    void Release();
    // The level being played: the game controller's, or the one this object belongs to.
    LevelContent* CurrentLevel() const;
    engine::Sequence DragObject(float distance);
    engine::Sequence EnableBalanceAfterDelay();

    engine::SequenceHandle balanceDelay_;
};

}  // namespace game
