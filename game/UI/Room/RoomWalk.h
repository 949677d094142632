#pragma once
// A walk across the room floor at a steady speed, as a timed sequence of its host: the walker ends exactly
// on the target (z 0 on the way) and the arrival action runs once. A new walk of the same walker stops the
// one in progress, which the host does by keeping the handle.
#include <functional>

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Sequence.h"

namespace game {

class RoomWalk {
  public:
    static constexpr float ArriveDistance = 0.01f;

    // Stops the walk in progress, if any, and starts one.
    void Start(engine::Component& host, engine::Transform* walker, engine::Vec3 target, float speed,
               std::function<void()> onArrived);
    void Stop(engine::Component& host);
    bool walking() const { return static_cast<bool>(handle_); }

  private:
    static engine::Sequence Walk(RoomWalk* self, engine::Transform* walker, engine::Vec3 target, float speed,
                                 std::function<void()> onArrived);
    engine::SequenceHandle handle_;
};

// Faces a walker (or a figure) toward a point: a negative x scale looks left.
void FaceToward(engine::Transform* figure, float targetX);

}  // namespace game
