#pragma once
// An object that glides in a straight line to `pos2` (a blade, a bird), starting `delay` seconds after
// its first frame: forever from `pos1` when looping, else once, after which the listed interface
// animations freeze on their current pose.
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

class MoveObj : public engine::Component {
  public:
    bool loop = true;
    engine::Ref<engine::Transform> pos1, pos2;
    float duration = 0;
    float delay = 0;
    std::vector<engine::Ref<engine::SkeletonAnimation>> listAnimStopWhenPassToTarget;

    // One linear glide from wherever the object stands to pos2.
    void Move();
    // Jumps to pos1.
    void ResetPos();

    void Start() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("loop", &MoveObj::loop);
        f.Field("pos1", &MoveObj::pos1);
        f.Field("pos2", &MoveObj::pos2);
        f.Field("duration", &MoveObj::duration);
        f.Field("delay", &MoveObj::delay);
        f.Field("listAnimStopWhenPassToTarget", &MoveObj::listAnimStopWhenPassToTarget);
        f.Method("Move", &MoveObj::Move);
        f.Method("ResetPos", &MoveObj::ResetPos);
    }

  private:
    void OnArrived();
};

}  // namespace game
