#pragma once
// A hazard that shuttles between two points and may spin while it goes (a saw on a rail). It starts
// moving `timeDelay` seconds after its first frame; the spin does not wait. The step per frame is
// `speed` × the physics step, whatever the frame time. Each turn reverses the spin and may mirror
// `objectScale`.
#include "engine/reflect/TypeRegistry.h"

namespace game {

class MoveTrap : public engine::Component {
  public:
    // Closer than this to the goal counts as there.
    static constexpr float ArriveDistance = 0.005f;
    static constexpr float DegreesPerSpeed = 250;

    engine::Ref<engine::Transform> pos1, pos2;
    engine::Ref<engine::Transform> target;  // the current goal
    float speed = 0;
    float timeDelay = 0;
    engine::Ref<engine::Transform> trapMove;    // what moves; the first child when unset
    engine::Ref<engine::Transform> trapRotate;  // what spins; trapMove when unset
    bool contacRota = false;
    bool contacMove = true;
    bool contacScale = false;
    engine::Ref<engine::Transform> objectScale;  // mirrored at each turn when contacScale
    int dir = 1;                                 // +1 toward pos2, -1 toward pos1

    // Swaps the goal to the other end.
    void Reverse();

    void Start() override;
    void Update() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("pos1", &MoveTrap::pos1);
        f.Field("pos2", &MoveTrap::pos2);
        f.Field("target", &MoveTrap::target);
        f.Field("speed", &MoveTrap::speed);
        f.Field("timeDelay", &MoveTrap::timeDelay);
        f.Field("trapMove", &MoveTrap::trapMove);
        f.Field("trapRotate", &MoveTrap::trapRotate);
        f.Field("contacRota", &MoveTrap::contacRota);
        f.Field("contacMove", &MoveTrap::contacMove);
        f.Field("contacScale", &MoveTrap::contacScale);
        f.Field("objectScale", &MoveTrap::objectScale);
        f.Field("dir", &MoveTrap::dir);
        f.Method("Reverse", &MoveTrap::Reverse);
    }

  private:
    void BeginMoving();
};

}  // namespace game
