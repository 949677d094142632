/*
 * Shuttles one transform between two points and can spin it or another one. Start schedules
 * BeginMoving, which picks the first goal; Update then steps toward target and calls Reverse on
 * arrival. Reverse changes target and dir together, so the sign of the spin follows the direction
 * of travel.
 */
#include "game/Trap/MoveTrap/MoveTrap.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "game/GameController/TaskUtil.h"

namespace game {

void MoveTrap::Start() {
    TaskUtil::Delay(
        this, [this] { BeginMoving(); }, timeDelay);
}

void MoveTrap::BeginMoving() {
    if (!contacMove) return;
    if (!trapMove && transform()->childCount() > 0) trapMove = transform()->GetChild(0);
    target = pos2;
    dir = 1;
}

void MoveTrap::Update() {
    if (contacRota) {
        engine::Transform* spinning = trapRotate ? trapRotate.get() : trapMove.get();
        // With speed 2 and dir 1, a frame of 0.02 s turns it 2 * 0.02 * 250 = 10 degrees.
        const float degrees = engine::Time::deltaTime() * speed * static_cast<float>(dir) * DegreesPerSpeed;
        if (spinning) spinning->SetLocalRotation(spinning->localRotation() + degrees);
    }
    if (!contacMove || !target || !trapMove) return;
    // The physics step, not the frame time: the speed per second follows the frame rate.
    const engine::Vec2 goal = target->position().xy();
    // MoveTowards never overshoots, so even a large step ends exactly on the goal and passes the
    // arrival test below.
    engine::Vec2 next =
        engine::Mathf::MoveTowards(trapMove->position().xy(), goal, speed * engine::Time::fixedDeltaTime());
    trapMove->SetPosition({next, 0});
    if (engine::Vec2::Distance(next, goal) <= ArriveDistance) Reverse();
}

void MoveTrap::Reverse() {
    if (target.get() == pos1.get()) {
        target = pos2;
        dir = 1;
    } else {
        target = pos1;
        dir = -1;
    }
    if (contacScale && objectScale) {
        // Only the sign of x flips, so two turns restore the original facing.
        engine::Vec3 s = objectScale->localScale();
        objectScale->SetLocalScale({-s.x, s.y, 0});
    }
}

ENGINE_REGISTER_COMPONENT(MoveTrap)

}  // namespace game
