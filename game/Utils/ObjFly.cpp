/*
 * Moves its object in x and y over a set time, leaving z alone, either along a straight line or
 * along a curve to a transform. Both kinds of flight share the one handle coFly, so starting one
 * stops the other, and the stopped flight does not run its `done`.
 */
#include "game/Utils/ObjFly.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace game {

engine::Vec2 ObjFly::Position() const {
    engine::Vec3 p = transform()->position();
    return {p.x, p.y};
}

void ObjFly::SetPosition(engine::Vec2 p) {
    engine::Vec3 current = transform()->position();
    transform()->SetPosition({p.x, p.y, current.z});
}

// The bend goes to alternate sides by index. With the centre at (0, 0), origin (100, 0) and target
// (300, 600), index 0 gives (300, 400) and index 1 gives (-300, 400).
engine::Vec2 ObjFly::ControlPoint(engine::Vec2 origin, engine::Vec2 target, int index, engine::Vec2 centre) {
    const float side = index % 2 == 0 ? 0.75f : -0.75f;
    const engine::Vec2 o = origin - centre, t = target - centre;
    return centre + engine::Vec2{side * (t.x + o.x), (o.y + t.y) * 2.f / 3.f};
}

void ObjFly::FlyTo(engine::Vec3 position, float duration, std::function<void()> done) {
    StopSequence(coFly);
    // Nothing to animate: the object is placed and `done` runs before this call returns.
    if (duration <= 0) {
        SetPosition({position.x, position.y});
        if (done) done();
        return;
    }
    coFly = StartSequence(Straight({position.x, position.y}, duration, std::move(done)));
}

void ObjFly::FlySlowDownTo(engine::Vec3 position, float duration) {
    FlyTo(position, duration, {});
}

void ObjFly::FlyTo(engine::Transform* target, float duration, std::function<void()> done, int index) {
    StopSequence(coFly);
    coFly = StartSequence(Curved(target, duration, std::move(done), index));
}

engine::Sequence ObjFly::Straight(engine::Vec2 to, float duration, std::function<void()> done) {
    const engine::Vec2 start = Position();
    for (float t = 0; t < duration;) {
        t += engine::Time::deltaTime();
        // The clamp keeps the object between its two ends whatever the easing returns.
        const float c = std::clamp(GetX(t / duration), 0.f, 1.f);
        SetPosition(start + (to - start) * c);
        // The last pass does not wait, so the exact end position and `done` follow in the same
        // frame.
        if (t < duration) co_await engine::NextFrame{};
    }
    SetPosition(to);
    if (done) done();
}

engine::Sequence ObjFly::Curved(engine::Ref<engine::Transform> target, float duration,
                                std::function<void()> done, int index) {
    const engine::Vec2 origin = Position();
    // Read again each frame, so the flight follows a moving target. If the target is gone, the
    // object's own position takes its place and the flight ends where it is.
    auto targetPoint = [&target, this] {
        engine::Vec3 p = target ? target->position() : transform()->position();
        return engine::Vec2{p.x, p.y};
    };
    engine::Vec2 centre = origin;
    if (engine::Transform* parent = transform()->parent())
        centre = {parent->position().x, parent->position().y};
    // Fixed at the start: a moving target shifts the end of the curve but not its bend.
    const engine::Vec2 control = ControlPoint(origin, targetPoint(), index, centre);
    for (float t = 0; t < duration;) {
        t += engine::Time::deltaTime();
        // Leaves before the curve is sampled past its end; the line after the loop sets the exact
        // landing point.
        if (t >= duration) break;
        SetPosition(QuadraticCurveLerp(origin, control, targetPoint(), GetX(t / duration)));
        co_await engine::NextFrame{};
    }
    SetPosition(targetPoint());
    if (done) done();
}

ENGINE_REGISTER_COMPONENT(ObjFly)

}  // namespace game
