/*
 * Start runs Walk as a coroutine on the host and keeps its handle; Walk moves the transform once a
 * frame until it is within ArriveDistance, then snaps to the target. The coroutine holds plain
 * pointers to this object and to the walker, so both must live until the walk arrives or Stop is
 * called with the same host.
 */
#include "game/UI/Room/RoomWalk.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace game {

void RoomWalk::Start(engine::Component& host, engine::Transform* walker, engine::Vec3 target, float speed,
                     std::function<void()> onArrived) {
    Stop(host);
    handle_ = host.StartSequence(Walk(this, walker, target, speed, std::move(onArrived)));
}

void RoomWalk::Stop(engine::Component& host) {
    if (handle_) host.StopSequence(handle_);
    handle_ = {};
}

engine::Sequence RoomWalk::Walk(RoomWalk* self, engine::Transform* walker, engine::Vec3 target, float speed,
                                std::function<void()> onArrived) {
    while (true) {
        engine::Vec3 at = walker->position();
        float dx = target.x - at.x, dy = target.y - at.y;
        float distance = std::sqrt(dx * dx + dy * dy);
        if (distance <= ArriveDistance) {
            walker->SetPosition(target);
            // Cleared before the callback: onArrived may call Start, whose Stop would otherwise
            // act on the sequence that is still running it.
            self->handle_ = {};
            if (onArrived) onArrived();
            co_return;
        }
        float step = speed * engine::Time::deltaTime();
        // A step of 5 with 3 left would overshoot by 2, so it lands on the target instead, and the
        // next frame's distance check reports the arrival.
        if (step >= distance)
            walker->SetPosition({target.x, target.y, 0});
        else
            walker->SetPosition({at.x + dx / distance * step, at.y + dy / distance * step, 0});
        co_await engine::NextFrame{};
    }
}

void FaceToward(engine::Transform* figure, float targetX) {
    engine::Vec3 scale = figure->localScale();
    scale.x = targetX < figure->position().x ? -std::fabs(scale.x) : std::fabs(scale.x);
    figure->SetLocalScale(scale);
}

}  // namespace game
