#pragma once
// A hazard that chases the ragdoll while `chase` is on (switched by a ChaseControlTrap zone) and walks
// back to its starting point otherwise, always facing the ragdoll.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

class TrapFollow : public engine::Component {
  public:
    engine::Ref<engine::Transform> player;
    engine::Vec3 distancePlayer;  // where to stand, relative to the player
    float speed = 0;              // units per second
    bool chase = false;
    engine::Ref<engine::Transform> startingPoint;
    engine::Ref<engine::SkeletonAnimation> anim;
    std::string animold;  // looped from the start
    std::string animnew;  // looped while chasing

    // The three per-frame steps.
    void Chase();
    void ReturnStartPoint();
    void Flip();

    void Start() override;
    void Update() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("player", &TrapFollow::player);
        f.Field("distancePlayer", &TrapFollow::distancePlayer);
        f.Field("speed", &TrapFollow::speed);
        f.Field("chase", &TrapFollow::chase);
        f.Field("startingPoint", &TrapFollow::startingPoint);
        f.Field("anim", &TrapFollow::anim);
        f.Field("animold", &TrapFollow::animold);
        f.Field("animnew", &TrapFollow::animnew);
    }

  private:
    void MoveTowards(engine::Vec2 goal);
};

}  // namespace game
